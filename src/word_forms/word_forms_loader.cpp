#include "word_forms/word_forms_loader.h"

namespace pluvarin {

WordFormsLoader::WordFormsLoader(WordFormsFolders folders)
    : m_folders(std::move(folders)) {}

// A load still running is waited for: the thread must not outlive its result.
WordFormsLoader::~WordFormsLoader() {
    if (m_loading.valid())
        m_loading.wait();
}

void WordFormsLoader::setWhenLoaded(QObject *context, std::function<void()> whenLoaded) {
    m_context = context;
    m_whenLoaded = std::move(whenLoaded);
}

void WordFormsLoader::start() {
    if (m_loading.valid() || m_loaded)
        return;
    m_loading = std::async(std::launch::async, [this, folders = m_folders] {
        std::unique_ptr<WordForms> forms = WordForms::load(folders);
        // The call is queued to the context; by the time it runs the result is
        // there, or a moment away.
        if (m_context != nullptr && m_whenLoaded) {
            QMetaObject::invokeMethod(
                m_context,
                [this] {
                    if (m_loading.valid())
                        m_loading.wait();
                    if (loaded() != nullptr)
                        m_whenLoaded();
                },
                Qt::QueuedConnection);
        }
        return forms;
    });
}

WordForms *WordFormsLoader::loaded() {
    if (!m_loaded && m_loading.valid() &&
        m_loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        m_loaded = m_loading.get();
    return m_loaded.get();
}

WordForms *WordFormsLoader::waitUntilLoaded(std::chrono::milliseconds timeout) {
    start();
    if (!m_loaded && m_loading.valid())
        m_loading.wait_for(timeout);
    return loaded();
}

} // namespace pluvarin
