#include <gtest/gtest.h>

#include "app/ui/Plateforme.h"

namespace quelor {
namespace {

// A program run to its end: its output comes back; a program that is not there never starts.
TEST(PlateformeProgrammes, ExecuteEtLitLaSortie) {
  Plateforme plateforme;
  const SortieProgramme r = plateforme.ExecuteProgramme(
      QStringLiteral("printf"), {QStringLiteral("%s;%s"), QStringLiteral("a b"), QStringLiteral("\"c\"")}, 10000);
  EXPECT_TRUE(r.demarre);
  EXPECT_TRUE(r.termine);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie.toStdString(), "a b;\"c\"");
  const SortieProgramme absent = plateforme.ExecuteProgramme(QStringLiteral("quelor-programme-absent"), {}, 10000);
  EXPECT_FALSE(absent.demarre);
  EXPECT_FALSE(absent.termine);
}

}  // namespace
}  // namespace quelor
