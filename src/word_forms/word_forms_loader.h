#pragma once

#include "word_forms/word_forms.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace pluvarin {

// Loads the dictionary and the thesaurus once, on a thread of its own, so that
// no click waits for them. Until they are loaded the look-up has none.
class WordFormsLoader final {
public:
    explicit WordFormsLoader(WordFormsFolders folders);
    ~WordFormsLoader();
    Q_DISABLE_COPY_MOVE(WordFormsLoader)

    // Once loading has ended, whenLoaded runs on the context's thread, from its
    // event loop. The context must outlive the loader. Set before start().
    void setWhenLoaded(QObject *context, std::function<void()> whenLoaded);
    // Starts loading unless it has started already; returns at once.
    void start();
    // The loaded word forms, or null while they are loading or before start.
    WordForms *loaded();
    // Starts loading and waits at most this long for it to end (for tests and
    // benchmarks, which need the loaded state; the program never waits).
    WordForms *waitUntilLoaded(std::chrono::milliseconds timeout);

private:
    const WordFormsFolders m_folders;
    std::future<std::unique_ptr<WordForms>> m_loading;
    std::unique_ptr<WordForms> m_loaded;
    QObject *m_context = nullptr;
    std::function<void()> m_whenLoaded;
};

} // namespace pluvarin
