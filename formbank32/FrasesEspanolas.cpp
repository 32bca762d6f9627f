/*
 * Turns a Spanish verb phrase into a table of its forms for one tense. AnalizarVerbo first splits
 * the text into an optional "no", the verb, its joined pronouns and the remaining words; Conjugar
 * then takes the verb's paradigm from the cache and puts each form together again. Pronouns go
 * before a finite form as separate words and are joined to the end of an affirmative imperative or
 * a gerund, where UnirEncliticos sets the accent. The words after the verb are adapted last, by
 * agreement or by possessive. Text is handled as cp1252, one byte per letter.
 */
#include "formbank32/FrasesEspanolas.h"

#include <vector>

#include "formbank32/Codigos.h"
#include "formbank32/Ortografia.h"

namespace parlino::formbank {

namespace {

// PartirPronombres takes the first entry that fits, so "los", "las" and "les" must stand before
// "lo", "la" and "le"; otherwise "los" would be read as "lo" and the "s" left over would make the
// split fail.
const char* const kPronombres[] = {"nos", "os", "los", "las", "les", "se", "me", "te", "lo", "la", "le"};

// Indexed by person 1 to 6; slot 0 only fills the place, and a person out of range gives an empty
// string.
const char* Dativo(int persona) {
  static const char* d[] = {"", "me", "te", "le", "nos", "os", "les"};
  return persona >= 1 && persona <= 6 ? d[persona] : "";
}

// Two blanks in a row give an empty word between them, so joining the words with single blanks
// restores both; one blank at the very end is lost.
std::vector<std::string> Palabras(std::string_view t) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < t.size()) {
    size_t j = t.find(' ', i);
    if (j == std::string_view::npos) j = t.size();
    r.emplace_back(t.substr(i, j - i));
    i = j + 1;
  }
  return r;
}

// Guesses the gender of a singular noun from its ending. The masculine exceptions are tested first
// because they end in "a" and the ending rule would take them as feminine; the second list holds
// feminine nouns the rule would miss.
bool PalabraFemenina(std::string_view n) {
  static const char* masculinas[] = {"d\355a", "mapa", "problema", "sistema", "tema", "programa",
                                     "idioma", "clima", "drama", "poema", "planeta", "esquema",
                                     "dilema", "lema", "enigma", "panorama", "telegrama", "cometa"};
  for (const char* m : masculinas) {
    if (n == m) return false;
  }
  static const char* femeninas[] = {"mano", "foto", "moto", "radio", "libido"};
  for (const char* f : femeninas) {
    if (n == f) return true;
  }
  return n.ends_with('a') || n.ends_with("i\xF3n") || n.ends_with("dad") || n.ends_with("tad") ||
         n.ends_with("tud") || n.ends_with("umbre") || n.ends_with("sis");
}

// "su" and "sus" for "one's", in the person's possessive: su palabra ->
// mi palabra, nuestra palabra.
std::string PosesivoDePersona(std::string_view resto, int persona) {
  std::vector<std::string> p = Palabras(resto);
  std::string r;
  for (size_t i = 0; i < p.size(); ++i) {
    std::string w = p[i];
    if (w == "su" || w == "sus") {
      bool plural = w == "sus";
      // The gender test wants a singular, so after "sus" a final "s" is cut from the noun: "sus
      // palabras" tests "palabra", which gives "nuestras palabras" for person 4. After "su" the
      // noun is tested whole, and without a following noun the masculine stands.
      bool fem = i + 1 < p.size() && PalabraFemenina(p[i + 1].ends_with('s') && plural
                                                         ? std::string_view(p[i + 1]).substr(0, p[i + 1].size() - 1)
                                                         : std::string_view(p[i + 1]));
      switch (persona) {
        case 1: w = plural ? "mis" : "mi"; break;
        case 2: w = plural ? "tus" : "tu"; break;
        case 4: w = std::string(fem ? "nuestra" : "nuestro") + (plural ? "s" : ""); break;
        case 5: w = std::string(fem ? "vuestra" : "vuestro") + (plural ? "s" : ""); break;
        // Persons 3 and 6 keep "su" and "sus" as they are.
        default: break;
      }
    }
    if (i) r += ' ';
    r += w;
  }
  return r;
}

// Changes "rojo" to "roja" and "rojos" to "rojas"; words with another ending, such as "azul", stay
// as they are.
void FemeninoSimple(std::string& t) {
  if (t.ends_with('o')) t.back() = 'a';
  else if (t.ends_with("os")) t[t.size() - 2] = 'a';
}

// Gives "rojo" -> "rojos", "feliz" -> "felices", "azul" -> "azules"; a final accented vowel also
// takes "es". Text that is empty or already ends in "s" is left alone.
void PluralSimple(std::string& t) {
  if (t.empty() || t.ends_with('s')) return;
  char c = t.back();
  if (c == 'z') {
    t.back() = 'c';
    t += "es";
  } else if (EsVocal(c) && !TieneTilde(c)) {
    t += 's';
  } else {
    t += "es";
  }
}

}  // namespace

// True for an empty text, which holds no pronouns. With a null `partes` the text is only tested.
// On false, `partes` may already hold the pronouns found before the part that did not fit, so the
// caller must discard it.
bool PartirPronombres(std::string_view t, std::vector<std::string>* partes) {
  while (!t.empty()) {
    bool encontrado = false;
    for (const char* p : kPronombres) {
      std::string_view pv(p);
      if (t.starts_with(pv)) {
        if (partes) partes->emplace_back(pv);
        t.remove_prefix(pv.size());
        encontrado = true;
        break;
      }
    }
    if (!encontrado) return false;
  }
  return true;
}

int ConjugadorDeFrases::PersonaEfectiva(int persona, bool formal) {
  if (formal && persona == 2) return 3;
  if (formal && persona == 5) return 6;
  return persona;
}

// Slot 0 and persons out of range give "se", the reflexive of the infinitive.
const char* ConjugadorDeFrases::Reflexivo(int persona) {
  static const char* r[] = {"se", "me", "te", "se", "nos", "os", "se"};
  return persona >= 1 && persona <= 6 ? r[persona] : "se";
}

// `v` is reset first, so nothing stays from an earlier call; on false its word, rest and negation
// are filled but the infinitive is empty.
bool ConjugadorDeFrases::AnalizarVerbo(std::string_view texto, Verbo& v) {
  v = Verbo();
  std::string t = Minusculas(texto);
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (t.starts_with("no ")) {
    v.negado = true;
    t.erase(0, 3);
  }
  size_t blanco = t.find(' ');
  v.palabra = t.substr(0, blanco);
  if (blanco != std::string::npos) v.resto = t.substr(blanco);
  // Joined pronouns can bring a written accent that the bare infinitive lacks (arreglárselas,
  // arreglar), so the search runs on the word without accents. TildeDeInfinitivo puts back the one
  // that belongs to the infinitive, as in "oír".
  std::string sinTildes = QuitarTildes(v.palabra);
  // Tries the longest beginning first and shortens it until it is an infinitive and the remainder
  // splits into at most three pronouns. "arreglarselas" stops at "arreglar", with "selas" giving
  // "se" and "las".
  for (size_t k = sinTildes.size(); k >= 2; --k) {
    std::string_view inf = std::string_view(sinTildes).substr(0, k);
    if (ConjugadorEspanol::GrupoDe(inf) == 0) continue;
    std::vector<std::string> pron;
    if (!PartirPronombres(std::string_view(sinTildes).substr(k), &pron) || pron.size() > 3) continue;
    v.infinitivo = TildeDeInfinitivo(std::string(inf));
    size_t desde = 0;
    // Only a leading "se" makes the verb pronominal. It is kept out of `pronombres` because
    // Conjugar replaces it with the reflexive of each person.
    if (!pron.empty() && pron[0] == "se") {
      v.pronominal = true;
      desde = 1;
    }
    for (size_t i = desde; i < pron.size(); ++i) v.pronombres += pron[i];
    return true;
  }
  return false;
}

TablaDeFormas ConjugadorDeFrases::Conjugar(std::string_view texto, int clase, int tiempo,
                                            const OpcionesDeConjugacion& o,
                                            const Concordancia& concordancia) const {
  TablaDeFormas tabla;
  Verbo v;
  if (!AnalizarVerbo(texto, v)) {
    // Not a verb: the text stands in every form the caller may read.
    std::string t(texto);
    for (int p = 1; p <= kPersonas; ++p) tabla.formas[p] = t;
    tabla.gerundio = tabla.participio = t;
    return tabla;
  }
  const ParadigmaEspanol& par = cache_.Obtener(v.infinitivo, clase, o.hiato);
  // An invalid paradigm gives an empty table, unlike a text that is no verb, which is returned in
  // the person slots.
  if (!par.valido) return tabla;

  auto femenino = [&](std::string& s) {
    if (concordancia.femenino) concordancia.femenino(s);
    else FemeninoSimple(s);
  };
  auto plural = [&](std::string& s) {
    if (concordancia.plural) concordancia.plural(s);
    else PluralSimple(s);
  };
  // The words after the verb, as person p says them (0: no person).
  auto resto = [&](int p) {
    if (v.resto.empty()) return std::string();
    std::string r = v.resto.substr(1);
    // Agreement wins over the possessive when both are asked for. Feminine comes before plural:
    // "rojo" for a feminine person 4 becomes "roja", then "rojas".
    if (o.atributo2 == 5) {
      if (o.femenino) femenino(r);
      if (p >= 4) plural(r);
    } else if (o.conOnes && p >= 1) {
      r = PosesivoDePersona(r, p);
    }
    return " " + r;
  };
  // The text's own "no" counts only in the shown table, while the negative option always counts;
  // with both there is still a single "no".
  std::string no = (v.negado && o.paraMostrar) || o.negativo ? "no " : "";
  auto procliticos = [&](int pe) {
    std::string r;
    if (v.pronominal) r += std::string(Reflexivo(pe)) + " ";
    std::vector<std::string> partes;
    PartirPronombres(v.pronombres, &partes);
    for (const std::string& p : partes) r += p + " ";
    return r;
  };
  auto encliticos = [&](int pe) {
    return (v.pronominal ? std::string(Reflexivo(pe)) : std::string()) + v.pronombres;
  };

  // Filled whatever finite or non-finite tense is asked for, with the reflexive of person 3:
  // "arreglárselas" gives "arreglándoselas".
  tabla.gerundio = par.gerundio.empty() ? "" : UnirEncliticos(par.gerundio, encliticos(3)) + resto(0);
  tabla.participio = par.participio.empty() ? "" : par.participio + resto(0);

  // A non-finite form goes in text 1, and in text 0 for a caller that asks
  // with person 0.
  if (tiempo == kInfinitivo) {
    // The infinitive is the word as the text had it, with its pronouns still joined, not the bare
    // `v.infinitivo`.
    tabla.formas[0] = tabla.formas[1] = no + v.palabra + resto(0);
    return tabla;
  }
  if (tiempo == kParticipio) {
    std::string part = par.participio;
    if (o.femenino && !part.empty()) femenino(part);
    tabla.formas[0] = tabla.formas[1] = part.empty() ? "" : no + part + resto(0);
    return tabla;
  }
  if (tiempo == kGerundio) {
    // The caller joins the reflexive of its own person.
    tabla.formas[0] = tabla.formas[1] =
        par.gerundio.empty() ? "" : no + UnirEncliticos(par.gerundio, v.pronombres) + resto(0);
    return tabla;
  }
  if (!EsTiempoFinito(tiempo)) return tabla;

  // The slots of the persons left out stay empty.
  bool soloTerceras = o.paraMostrar && (o.subcategoria == 3 || o.subcategoria == 10);
  std::string interrogacion = o.interrogativo && tiempo != kImperativo ? "?" : "";
  for (int p = 1; p <= kPersonas; ++p) {
    if (soloTerceras && p != 3 && p != 6) continue;
    // Reflexive, possessive and verb form all follow `pe`, while the result goes in slot `p`: with
    // formal address slot 2 holds third person forms.
    int pe = PersonaEfectiva(p, o.formal);
    std::string forma;
    if (tiempo == kImperativo) {
      if (p == 1) continue;
      if (o.negativo) {
        const std::string& s = par.Forma(kPresenteSubjuntivo, pe);
        // A person without an imperative gets no negative one either, even though its subjunctive
        // exists.
        if (par.Forma(kImperativo, pe).empty() || s.empty()) continue;
        // The negative imperative puts the pronouns before the verb (no te acuestes); the
        // affirmative one below joins them to its end (acuéstate).
        forma = "no " + procliticos(pe) + s;
      } else {
        const std::string& m = par.Forma(kImperativo, pe);
        if (m.empty()) continue;
        forma = UnirEncliticos(m, encliticos(pe));
        if (v.negado && o.paraMostrar) forma = "no " + forma;
      }
      tabla.formas[p] = forma + resto(pe);
      continue;
    }
    // The verb stays in person 3 and the person shows in the dative: "gustar" gives "me gusta" in
    // slot 1 and "les gusta" in slot 6. A pronominal verb is left out, since its reflexive already
    // takes that place.
    bool dativo = o.paraMostrar && o.atributo2 == 7 && !v.pronominal;
    int pf = dativo ? 3 : pe;
    std::string f = EsTiempoCompuesto(tiempo) ? c_.FormaCompuesta(par, tiempo, pf) : par.Forma(tiempo, pf);
    if (f.empty()) continue;
    std::string antes = dativo ? std::string(Dativo(pe)) + " " + procliticos(pe) : procliticos(pe);
    tabla.formas[p] = no + antes + f + resto(pe) + interrogacion;
  }
  return tabla;
}

}  // namespace parlino::formbank
