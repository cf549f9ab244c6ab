#include "word_forms/word_forms_loader.h"

namespace pluvarin {

WordFormsLoader::WordFormsLoader(WordFormsFolders folders)
    : m_folders(std::move(folders)) {}

// A load still running is waited for: the thread must not outlive its result.
WordFormsLoader::~WordFormsLoader() {
    if (m_loading.valid())
        m_loading.wait();
}

void WordFormsLoader::start() {
    if (m_loading.valid() || m_loaded)
        return;
    m_loading =
        std::async(std::launch::async, [folders = m_folders] { return WordForms::load(folders); });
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
