// Window tests run headless, with the per-user folders in a scratch place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ui/Plateforme.h"

int main(int argc, char** argv) {
  std::string modele = (std::filesystem::temp_directory_path() / "quelor-ui-XXXXXX").string();
  const char* base = mkdtemp(modele.data());
  if (base) {
    setenv("XDG_CONFIG_HOME", (std::string(base) + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (std::string(base) + "/data").c_str(), 1);
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quelor"));
  // Standard boxes and dialogs in French, as the program shows them; the process keeps the
  // locale of its environment, so a run under a comma-decimal locale tests the number texts.
  quelor::ChargeTraductionsQt();
  ::testing::InitGoogleTest(&argc, argv);
  const int r = RUN_ALL_TESTS();
  if (base) std::filesystem::remove_all(base);
  return r;
}
