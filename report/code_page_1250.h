#pragma once

// The report is written in code page 1250; its texts are kept in UTF-8. Of
// that code page the report uses six letters beyond ASCII: á é É ö ő ú.

#include <string>
#include <string_view>

namespace zelvanor {

// `utf8` in code page 1250. Raises std::invalid_argument for a character
// beyond ASCII that is not one of the six.
std::string Cp1250FromUtf8(std::string_view utf8);

// The UTF-8 form of one of the six letters given as its code page 1250
// byte; empty for any other byte.
std::string_view Utf8OfCp1250(char byte);

}  // namespace zelvanor
