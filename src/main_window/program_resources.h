#pragma once

namespace pluvarin {

// Registers the program's artwork and icon theme (":/artwork", ":/icons"), which
// live in a static library and so are not registered by themselves. Safe to call
// more than once.
void initProgramResources();

} // namespace pluvarin
