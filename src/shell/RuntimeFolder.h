#pragma once

// Qt wants a private runtime folder (XDG_RUNTIME_DIR). When the session has
// none, make the one Qt would fall back to, owner-only, and name it in the
// environment, so Qt does not warn about it on every run.
namespace RuntimeFolder {

void ensure();

} // namespace RuntimeFolder
