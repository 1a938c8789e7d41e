#pragma once

#include <cstdint>
#include <string>

#include "sys/xfile/document.h"

namespace sys::xfile {

// Read the body of a file (what follows its 16-byte header) into `doc`, declaring its
// templates in `templates`; the text of the first fault, or empty when all was read.
// Each is defined beside its lexer, so that the parser's hot loops inline its reads.
std::string readTextBody(const char* begin, const char* end, Document& doc, TemplateSet& templates);
std::string readBinaryBody(const uint8_t* begin, const uint8_t* end, int floatBits, Document& doc,
                           TemplateSet& templates);

}  // namespace sys::xfile
