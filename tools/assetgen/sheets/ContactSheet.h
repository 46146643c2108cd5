#pragma once
// One picture of every sheet with its cells outlined and named, for reviewing the art.

#include <string>

namespace assetgen {

// Reads every sheet of the manifest from `root` and writes the contact sheet to `out`.
// A sheet that cannot be read is shown as a red placeholder box; false only when `out`
// cannot be written.
bool WriteContactSheet(const std::string& root, const std::string& out);

}  // namespace assetgen
