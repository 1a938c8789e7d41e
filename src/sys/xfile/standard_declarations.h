#pragma once

#include <string_view>

namespace sys::xfile {

// The texts of template declarations that were found to say exactly what the standard
// set says, remembered across files (a few hundred at most).
bool repeatsStandard(std::string_view declaration);
void rememberStandard(std::string_view declaration);

}  // namespace sys::xfile
