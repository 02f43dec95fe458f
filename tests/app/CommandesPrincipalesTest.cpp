/*
 * Checks that each row of the main command table is found by its own name at its own address, with
 * guard letters only from P, M and G.
 */
#include "app/CommandesPrincipales.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quelor {
namespace {

TEST(TableCommandes, ChaqueLigneTrouveeParSonNom) {
  for (const CommandePrincipale& c : CommandesPrincipales()) {
    EXPECT_EQ(CommandePrincipaleNommee(c.nom), &c);
    for (const char g : std::string_view(c.gardes)) EXPECT_NE(std::string_view("PMG").find(g), std::string_view::npos);
  }
  EXPECT_EQ(CommandePrincipaleNommee("cyc_ebparax"), nullptr);
}

}  // namespace
}  // namespace quelor
