#!/usr/bin/env python3
"""Writes a generated library of Spanish study notes for the benchmarks of the
library search: FOLDER/Resumenes/<asignatura>/<tema>/<nota>, 10,000 notes of
about 7.6 kB each (some 76 MB), nine in ten plain text (UTF-8, and one in five
of those Windows-1252) and one in ten RTF. The word "murciélago" is planted in
exactly one note in a hundred; words that start with "fot" stand in more than
a thousand notes. The same arguments always make the same library.

usage: make_library.py FOLDER [NOTES]
"""
import os
import random
import sys

COMMON = (
    "el la los las un una de del en y o que con por para como más pero sus su "
    "también entre cuando sobre desde hasta según durante además porque aunque "
    "estudio repaso tema resumen ejemplo definición concepto página capítulo "
    "importante principal general período época proceso función relación "
    "análisis síntesis teoría práctica método característica clasificación "
    "evolución desarrollo estructura organización producción energía materia "
    "número cálculo fórmula ecuación gráfica área volumen longitud límite "
    "región población económico político social cultural histórico geográfico "
    "físico químico biológico matemático lingüístico artístico científico "
    "según también través así después además último único público médico"
).split()

SUBJECTS = {
    "Biología": "célula fotosíntesis clorofila mitocondria núcleo membrana tejido órgano "
                "fotótrofo fotoperiodo ecosistema biomasa genética herencia proteína enzima",
    "Física": "fuerza velocidad aceleración fotón óptica fotoeléctrico onda frecuencia "
              "energía cinética potencial trabajo masa gravedad electricidad magnetismo",
    "Química": "átomo molécula enlace reacción ácido base oxidación reducción elemento "
               "compuesto disolución mol valencia electrón protón neutrón",
    "Historia": "revolución imperio reino batalla tratado monarquía república guerra "
                "conquista descubrimiento reforma ilustración constitución parlamento",
    "Lengua": "esdrújula llana aguda tilde diptongo hiato sílaba sustantivo adjetivo "
              "verbo adverbio oración sujeto predicado complemento",
    "Geografía": "relieve clima río montaña meseta llanura costa océano continente "
                 "península archipiélago población migración cordillera volcán",
    "Matemáticas": "número función derivada integral límite matriz vector ecuación "
                   "polinomio fracción teorema triángulo ángulo círculo parábola",
    "Filosofía": "razón verdad conocimiento ética moral lógica metafísica virtud "
                 "felicidad libertad existencia sustancia idea experiencia juicio",
    "Arte": "pintura escultura arquitectura románico gótico renacimiento barroco "
            "fotografía claroscuro retrato paisaje columna bóveda fachada óleo",
    "Economía": "mercado oferta demanda precio inflación empresa capital trabajo "
                "producción consumo impuesto comercio exportación importación crédito",
}
PLANTED = "murciélago"
TOPICS_PER_SUBJECT = 25


def note_text(rng, subject_words, note_bytes):
    lines = []
    size = 0
    heading = 1
    while size < note_bytes:
        line = f"{heading}.- Apartado {heading} de repaso"
        heading += 1
        lines.append(line)
        size += len(line.encode()) + 1
        for _ in range(rng.randint(2, 5)):
            words = [rng.choice(subject_words) if rng.random() < 0.3 else rng.choice(COMMON)
                     for _ in range(rng.randint(10, 22))]
            words[0] = words[0].capitalize()
            line = " ".join(words) + "."
            lines.append(line)
            size += len(line.encode()) + 1
    return "\n".join(lines) + "\n"


def rtf_of(text):
    out = ["{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
           "{\\colortbl;\\red0\\green0\\blue128;}\\f0\\fs24 "]
    for line in text.rstrip("\n").split("\n"):
        body = "".join(c if ord(c) < 128 and c not in "\\{}" else
                       ("\\" + c if c in "\\{}" else "\\'%02x" % c.encode("cp1252")[0])
                       for c in line)
        if line[:1].isdigit():
            out.append("{\\b\\cf1 " + body + "}\\par\n")
        else:
            out.append(body + "\\par\n")
    out.append("}")
    return "".join(out).encode("ascii")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    notes = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    rng = random.Random(20261213)
    subjects = list(SUBJECTS)
    per_topic = max(1, notes // (len(subjects) * TOPICS_PER_SUBJECT))
    made = 0
    while made < notes:
        subject = subjects[(made // (per_topic * TOPICS_PER_SUBJECT)) % len(subjects)]
        topic = f"Tema {(made // per_topic) % TOPICS_PER_SUBJECT + 1}"
        folder_path = os.path.join(folder, "Resumenes", subject, topic)
        os.makedirs(folder_path, exist_ok=True)
        text = note_text(rng, SUBJECTS[subject].split(), 7250)
        # Half the planted notes are UTF-8, the other half Windows-1252.
        if made % 100 == (41 if (made // 100) % 2 == 0 else 37):
            words = text.split(" ")
            where = rng.randrange(1, len(words))
            words[where] = PLANTED
            text = " ".join(words)
        if made % 10 == 9:
            name, data = f"resumen {made:05d}.rtf", rtf_of(text)
        elif made % 5 == 2:
            name, data = f"resumen {made:05d}.txt", text.encode("cp1252")
        else:
            name, data = f"resumen {made:05d}.txt", text.encode("utf-8")
        with open(os.path.join(folder_path, name), "wb") as out:
            out.write(data)
        made += 1


if __name__ == "__main__":
    main()
