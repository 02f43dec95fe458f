// Tests run in the locale of their environment, as the window program does (QApplication takes the
// desktop's): a run under a comma-decimal locale puts every number text to the test.
#include <clocale>

namespace {
[[maybe_unused]] const bool kLocaleProcessus = std::setlocale(LC_ALL, "") != nullptr;
}
