#include "contour/LectureDXF.h"

#include <cmath>
#include <fstream>
#include <limits>

#include "base/Nombres.h"
#include "base/Procedures.h"

namespace quelor {
namespace {

std::string RogneDroite(std::string_view t) {
  std::size_t f = t.size();
  while (f > 0 && t[f - 1] == ' ') --f;
  return std::string(t.substr(0, f));
}

// One line of the file as it is read: its first 30 characters, its length and whether anything
// but blanks follows them. Nothing more is needed of a line, however long it is.
struct LigneLue {
  std::string debut;
  std::size_t longueur = 0;
  bool suite = false;

  void Ajoute(char c) {
    if (debut.size() < kLargeurLigneDXF)
      debut += c;
    else if (c != ' ')
      suite = true;
    ++longueur;
  }
  void Vide() {
    debut.clear();
    longueur = 0;
    suite = false;
  }
  bool Exactement(std::string_view mot) const { return longueur == mot.size() && debut == mot; }
  bool RogneeEgale(std::string_view mot) const { return !suite && RogneDroite(debut) == mot; }
};

// Keeping starts at "ENTITIES" as a section name (after the code 2) or at "LINE" or "ARC" as an
// entity (after the code 0): a layer or other name spelt so is no start, and neither is a line or
// arc of a block definition (dimensions, title blocks), which is not part of the drawing's profile.
bool MotDebut(const LigneLue& l, const std::string& codePrecedent, ModeDXF mode, bool dansBlocs) {
  const auto est = [&](std::string_view mot) { return mode == ModeDXF::Import ? l.Exactement(mot) : l.RogneeEgale(mot); };
  if (codePrecedent == "2") return est("ENTITIES");
  if (codePrecedent == "0" && !dansBlocs) return est("LINE") || est("ARC");
  return false;
}

class Chargeur {
 public:
  explicit Chargeur(ModeDXF mode) : mode_(mode) {}

  // False once nothing more is to be read.
  bool FinLigne() {
    ++numero_;
    if (!garde_) {
      if (MotDebut(ligne_, precedente_, mode_, dansBlocs_)) {
        garde_ = true;
        r_.codeOuverture = precedente_;
        Garde();
      } else {
        const std::string valeur = ligne_.suite ? std::string("?") : Trim(ligne_.debut);
        if (precedente_ == "2" && valeur == "BLOCKS") dansBlocs_ = true;
        if (precedente_ == "0" && valeur == "ENDSEC") dansBlocs_ = false;
        precedente_ = valeur;
      }
      ligne_.Vide();
      return true;
    }
    if (r_.lignes.size() >= static_cast<std::size_t>(kMaxLignesDXF)) {
      r_.etat = EtatLignes::TropDeLignes;
      return false;
    }
    Garde();
    ligne_.Vide();
    return !FinSection();
  }

  LigneLue& Ligne() { return ligne_; }
  LignesDXF& Resultat() { return r_; }

 private:
  void Garde() { r_.lignes.push_back({RogneDroite(ligne_.debut), ligne_.suite, numero_}); }

  // The kept lines alternate value (first, third, ...) and group code; the section ends at the
  // value "ENDSEC" of a code 0, and nothing after it is read.
  bool FinSection() const {
    const std::size_t n = r_.lignes.size();
    if (n < 3 || n % 2 == 0) return false;
    return Trim(r_.lignes[n - 1].texte) == "ENDSEC" && Trim(r_.lignes[n - 2].texte) == "0";
  }

  ModeDXF mode_;
  LignesDXF r_;
  LigneLue ligne_;
  std::string precedente_;
  bool garde_ = false;
  bool dansBlocs_ = false;
  long numero_ = 0;
};

}  // namespace

LignesDXF ChargeLignesDXF(std::istream& flux, ModeDXF mode) {
  Chargeur chargeur(mode);
  LigneLue& ligne = chargeur.Ligne();
  char tampon[65536];
  bool apresCR = false;
  bool continuer = true;
  while (continuer && flux) {
    flux.read(tampon, sizeof tampon);
    const std::streamsize lus = flux.gcount();
    for (std::streamsize i = 0; i < lus && continuer; ++i) {
      const char c = tampon[i];
      if (c == '\n' && apresCR) {
        apresCR = false;
        continue;
      }
      apresCR = c == '\r';
      if (c == '\r' || c == '\n')
        continuer = chargeur.FinLigne();
      else
        ligne.Ajoute(c);
    }
  }
  if (continuer && ligne.longueur > 0) continuer = chargeur.FinLigne();
  LignesDXF r = std::move(chargeur.Resultat());
  if (continuer && flux.bad()) r.etat = EtatLignes::Lecture;
  return r;
}

LignesDXF ChargeLignesDXF(const std::string& chemin, ModeDXF mode) {
  const auto trouve = TrouveFichier(chemin);
  std::ifstream flux;
  if (trouve) flux.open(*trouve, std::ios::binary);
  if (!trouve || !flux.is_open()) {
    LignesDXF r;
    r.etat = EtatLignes::Ouverture;
    return r;
  }
  return ChargeLignesDXF(flux, mode);
}

std::optional<float> ArrondiCentMillieme(float v) {
  const auto n = VersEntier32(static_cast<double>(v) * 100000.0);
  if (!n) return std::nullopt;
  return static_cast<float>(static_cast<double>(*n) / 100000.0);
}

std::optional<double> ValeurDXF(std::string_view texte) {
  std::string t;
  for (char c : texte)
    if (c != ' ' && c != '\t') t += c;
  if (t.empty()) return std::nullopt;
  return NombreExact(t);
}

namespace {

// The values of the entity being read, by group code: the value line's index, or -1.
struct EntiteEnCours {
  char type = 0;  // 'L', 'A', or 0 when the current entity is of no interest
  long ligne = 0;
  int i10 = -1, i20 = -1, i11 = -1, i21 = -1, i40 = -1, i50 = -1, i51 = -1;
  int i210 = -1, i220 = -1, i230 = -1;
};

class Lecteur {
 public:
  Lecteur(const LignesDXF& l, ModeDXF mode) : l_(l.lignes), coupe_(l.etat != EtatLignes::Complet), mode_(mode) {}

  ElementsDXF Lit(const std::optional<std::string>& codeOuverture) {
    if (l_.empty()) return r_;
    const std::string mot = Trim(l_[0].texte);
    if ((mot == "LINE" || mot == "ARC") && (!codeOuverture || *codeOuverture == "0"))
      Ouvre(mot, l_[0].numero);
    for (std::size_t i = 1; i + 1 < l_.size(); i += 2) {
      const LigneDXF& ligneCode = l_[i];
      const auto code = Code(ligneCode);
      if (!code) return Defaut(DefautDXF::LigneIllisible, ligneCode.numero);
      const int v = static_cast<int>(i + 1);
      if (*code == 0) {
        if (!Ferme(false)) return r_;
        const std::string valeur = Trim(l_[i + 1].texte);
        if (valeur == "ENDSEC") return r_;
        Ouvre(valeur, l_[i + 1].numero);
        continue;
      }
      if (e_.type == 0) continue;
      switch (*code) {
        case 10: e_.i10 = v; break;
        case 20: e_.i20 = v; break;
        case 11: e_.i11 = v; break;
        case 21: e_.i21 = v; break;
        case 40: e_.i40 = v; break;
        case 50: e_.i50 = v; break;
        case 51: e_.i51 = v; break;
        case 210: e_.i210 = v; break;
        case 220: e_.i220 = v; break;
        case 230: e_.i230 = v; break;
        default: break;
      }
    }
    // The end of the kept lines ends the section.
    Ferme(true);
    return r_;
  }

 private:
  static std::optional<int> Code(const LigneDXF& ligne) {
    if (ligne.coupee) return std::nullopt;
    const std::string t = Trim(ligne.texte);
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size() || t.size() - i > 6) return std::nullopt;
    int n = 0;
    for (; i < t.size(); ++i) {
      if (t[i] < '0' || t[i] > '9') return std::nullopt;
      n = n * 10 + (t[i] - '0');
    }
    return t[0] == '-' ? -n : n;
  }

  void Ouvre(const std::string& mot, long ligne) {
    e_ = EntiteEnCours{};
    if (mot == "LINE") e_.type = 'L';
    if (mot == "ARC") e_.type = 'A';
    e_.ligne = ligne;
  }

  ElementsDXF& Defaut(DefautDXF d, long ligne) {
    r_.defaut = d;
    r_.ligneDefaut = ligne;
    return r_;
  }

  // The value of line i as a single; false (with the fault noted) when it cannot be taken.
  bool Valeur(int i, float& v) {
    const LigneDXF& ligne = l_[static_cast<std::size_t>(i)];
    const auto d = ligne.coupee ? std::nullopt : ValeurDXF(ligne.texte);
    if (!d) {
      Defaut(DefautDXF::LigneIllisible, ligne.numero);
      return false;
    }
    if (!(std::fabs(*d) <= std::numeric_limits<float>::max())) {
      Defaut(DefautDXF::ValeurTropGrande, ligne.numero);
      return false;
    }
    v = static_cast<float>(*d);
    return true;
  }

  bool Arrondi(float& v, int i) {
    const auto a = ArrondiCentMillieme(v);
    if (!a) {
      Defaut(DefautDXF::ValeurTropGrande, l_[static_cast<std::size_t>(i)].numero);
      return false;
    }
    v = *a;
    return true;
  }

  // The extrusion direction of an arc: +1 for +Z (also when absent), -1 for -Z, 0 for any other.
  int Extrusion(const EntiteEnCours& e) {
    float x = 0, y = 0, z = 1;
    if ((e.i210 >= 0 && !Valeur(e.i210, x)) || (e.i220 >= 0 && !Valeur(e.i220, y)) ||
        (e.i230 >= 0 && !Valeur(e.i230, z)))
      return 0;
    const auto ax = ArrondiCentMillieme(x), ay = ArrondiCentMillieme(y), az = ArrondiCentMillieme(z);
    if (!ax || !ay || !az || *ax != 0 || *ay != 0) return 0;
    return *az == 1 ? 1 : *az == -1 ? -1 : 0;
  }

  // Ends the current entity and takes it when it is a LINE or an ARC. False: stop reading.
  bool Ferme(bool finDesLignes) {
    const EntiteEnCours e = e_;
    e_ = EntiteEnCours{};
    if (e.type == 0) return true;
    const bool complet = e.type == 'L'
                             ? (e.i10 >= 0 && e.i20 >= 0 && e.i11 >= 0 && e.i21 >= 0)
                             : (e.i10 >= 0 && e.i20 >= 0 && e.i40 >= 0 && e.i50 >= 0 && e.i51 >= 0);
    if (!complet) {
      // An entity cut short where the kept lines were cut (already reported) is dropped.
      if (finDesLignes && coupe_) return false;
      Defaut(DefautDXF::ElementIncomplet, e.ligne);
      return false;
    }
    if (r_.NbEntites >= kMaxEntitesDXF) {
      r_.limite = true;
      return false;
    }
    EntiteDXF x;
    x.TypeEntite = e.type;
    if (e.type == 'L') {
      if (!Valeur(e.i10, x.X1) || !Valeur(e.i20, x.Y1) || !Valeur(e.i11, x.X2) || !Valeur(e.i21, x.Y2))
        return false;
      if (!Arrondi(x.X1, e.i10) || !Arrondi(x.Y1, e.i20) || !Arrondi(x.X2, e.i11) || !Arrondi(x.Y2, e.i21))
        return false;
    } else {
      if (!Valeur(e.i10, x.X1) || !Valeur(e.i20, x.Y1) || !Valeur(e.i40, x.Rayon) || !Valeur(e.i50, x.X2) ||
          !Valeur(e.i51, x.Y2))
        return false;
      const int extrusion = Extrusion(e);
      if (r_.defaut != DefautDXF::Aucun) return false;
      if (extrusion == 0) {
        Defaut(DefautDXF::HorsPlan, e.ligne);
        return false;
      }
      if (extrusion < 0) {
        // Seen from +Z, an arc drawn about -Z is mirrored in x and runs the other way round.
        const float debut = x.X2;
        x.X1 = -x.X1;
        x.X2 = 180.0f - x.Y2;
        x.Y2 = 180.0f - debut;
      }
      if (mode_ == ModeDXF::Import) {
        if (x.X2 < 0) x.X2 += 360.0f;
        if (x.Y2 < 0) x.Y2 += 360.0f;
      }
      if (!Arrondi(x.X1, e.i10) || !Arrondi(x.Y1, e.i20) || !Arrondi(x.Rayon, e.i40) ||
          !Arrondi(x.X2, extrusion < 0 ? e.i51 : e.i50) || !Arrondi(x.Y2, extrusion < 0 ? e.i50 : e.i51))
        return false;
      if (!(x.Rayon > 0)) {
        Defaut(DefautDXF::RayonNul, l_[static_cast<std::size_t>(e.i40)].numero);
        return false;
      }
    }
    ++r_.NbEntites;
    x.NumEntite = static_cast<std::int16_t>(r_.NbEntites);
    r_.entites[static_cast<std::size_t>(r_.NbEntites)] = x;
    return true;
  }

  const std::vector<LigneDXF>& l_;
  bool coupe_;
  ModeDXF mode_;
  EntiteEnCours e_;
  ElementsDXF r_;
};

}  // namespace

ElementsDXF LitEntitesDXF(const LignesDXF& lignes, ModeDXF mode) {
  Lecteur lecteur(lignes, mode);
  return lecteur.Lit(lignes.codeOuverture);
}

}  // namespace quelor
