// The program's name, the title of its main window and of its message boxes.
#pragma once

namespace AppTitle {

inline constexpr const char* kText = "Nelvora";

}  // namespace AppTitle
