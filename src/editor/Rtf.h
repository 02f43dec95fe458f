#pragma once
// Rich text as the editor keeps it: paragraphs, tabs and characters in one font. Formatting of a
// file read in is not kept.
#include <string>
#include <string_view>

namespace quelor {

// True when the bytes start as rich-text markup ("{\rtf").
bool EstMarqueRtf(std::string_view octets);

// The text of rich-text markup (UTF-8, a paragraph or line break one "\n"); destinations such as
// the font table, pictures and fields' instructions give nothing.
std::string TexteDepuisRtf(std::string_view rtf);

// The markup of a text (UTF-8, "\n" line breaks) in one font of that name, 9.75 points.
std::string RtfDuTexte(std::string_view texte, std::string_view police);

}  // namespace quelor
