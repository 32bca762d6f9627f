/*
 * Joins neighbouring words into one noun by adding to the first word's list a sense that spans
 * them; no word is removed, so word indexes hold during a pass. One pass grows hyphen-linked pairs
 * step by step, rereading the spans it has just added. The other gathers runs of capitals and
 * numbers, then shortens or drops them by their links and dictionary senses. Both build the noun
 * in the same routine, and two small helpers test or recode a single sense list.
 */
#include "qtxpro/engine/english_spanish/lexical/CompoundJoining.h"

#include <algorithm>
#include <functional>
#include <string>

#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"

namespace parlino {
namespace {

TRegAcepcion& Sentido(const TColeccion* lista, int32_t j) {
  return static_cast<TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

}  // namespace

// Both -1 and -113 mean no dictionary entry, so one other position is enough for true; a null or
// empty list gives false.
bool HayAcepcionDelDiccionario(const TColeccion* lista) {
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    const TRegAcepcion& r = Sentido(lista, j);
    if (r.PosicionInglesa != -1 && r.PosicionInglesa != kFueraDelDiccionario) return true;
  }
  return false;
}

void RecodificarPorcentaje(TColeccion* lista) {
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    TRegAcepcion& r = Sentido(lista, j);
    // Only a "%" without a dictionary position moves from subcategory 1 to 5; a dictionary sense
    // of the same sign keeps its code.
    if (r.Categoria == PartOfSpeech::Noun && r.Subcategoria == 1 && r.TextoIngles.Data != nullptr &&
        std::string(r.TextoIngles.Data) == "%" && (r.PosicionInglesa == -1 ||
                                                    r.PosicionInglesa == kFueraDelDiccionario)) {
      r.Subcategoria = 5;
    }
  }
}

namespace {

// Runs are joined at most this long; a longer run is joined in pieces.
constexpr int32_t kMaxRun = 15;

// Null outside the sentence, which lets callers ask for word a - 1 or a + 1 without checking the
// ends first.
TColeccion* ListaDe(const TRegGlobalIng* e, int32_t i) {
  const TColeccion* l = e->LecturasPorPalabra;
  return (l == nullptr || i < 0 || i >= l->Count) ? nullptr
                                                  : static_cast<TColeccion*>(l->ObtenerEn(static_cast<uint16_t>(i)));
}

int32_t Palabras(const TRegGlobalIng* e) {
  return e->LecturasPorPalabra == nullptr ? 0 : e->LecturasPorPalabra->Count;
}

const TRegAcepcion* Primera(const TColeccion* l) {
  return (l == nullptr || l->Count == 0) ? nullptr : &Sentido(l, 0);
}

std::string Ingles(const TRegAcepcion* r) {
  return r == nullptr || r->TextoIngles.Data == nullptr ? "" : r->TextoIngles.Data;
}

// The capital kind of word w as written (0 plain, 1 initial, 2 capitals).
int32_t TipoDeMayusculas(const TRegGlobalIng* e, int32_t w) {
  // Reads the token at the word's own index, so tokens and words must run in step.
  const TColeccion* fichas = e->ListaDeTokens;
  if (fichas == nullptr || w < 0 || w >= fichas->Count) return 0;
  return ObtenerTipoDeMayusculas(static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(w)))->Texto.Data);
}

bool EsNumero(const std::string& t) { return EsNumeroConSeparadores(t.c_str()); }

bool DelDiccionario(const TRegAcepcion& r) {
  return r.PosicionInglesa != -1 && r.PosicionInglesa != kFueraDelDiccionario;
}

// The first sense not from the dictionary, or sense 0.
const TAcepcion* PropiaDe(const TColeccion* l) {
  // The list must exist and hold at least one sense, because the fallback reads item 0 unchecked.
  for (int32_t j = 0; j < l->Count; ++j) {
    if (!DelDiccionario(Sentido(l, j))) return static_cast<const TAcepcion*>(l->ObtenerEn(static_cast<uint16_t>(j)));
  }
  return static_cast<const TAcepcion*>(l->ObtenerEn(0));
}

bool TieneAcepcionPlural(const TColeccion* l) {
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
    if (Sentido(l, j).Numero == 2) return true;
  }
  return false;
}

bool TieneGuion(const TColeccion* l) {
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) {
    if (Sentido(l, j).ConGuion != 0) return true;
  }
  return false;
}

// The link may be recorded on either side: a hyphen on the first sense of word a, or attached text
// on the first sense of word a + 1. Other senses are not consulted, unlike in TieneGuion.
bool EstaUnidaASiguiente(const TRegGlobalIng* e, int32_t a) {
  const TRegAcepcion* r = Primera(ListaDe(e, a));
  if (r != nullptr && r->ConGuion != 0) return true;
  const TRegAcepcion* s = Primera(ListaDe(e, a + 1));
  return s != nullptr && s->TextoAnexo.Data != nullptr && *s->TextoAnexo.Data != '\0';
}

int32_t MayorExtension(const TColeccion* l) {
  int32_t m = 0;
  for (int32_t j = 0; l != nullptr && j < l->Count; ++j) m = std::max<int32_t>(m, Sentido(l, j).PalabrasExtra);
  return m;
}

void ConvertirAMayusculasAscii(std::string& t) {
  for (char& c : t) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

// True when a piece between separators is a number: "DC-10" is cut at the hyphen, "DC" fails and
// the remainder "10" passes. Hyphens cut only once no space remains ahead. An unseparated "10"
// gives false, so callers test EsNumero as well.
bool TieneParteNumerica(const std::string& t) {
  const auto corte = [&](std::size_t desde) {
    const std::size_t b = t.find(' ', desde);
    return b != std::string::npos ? b : t.find('-', desde);
  };
  std::size_t inicio = 0;
  std::size_t c = corte(0);
  if (c == std::string::npos) return false;
  while (c != std::string::npos) {
    if (EsNumero(t.substr(inicio, c - inicio))) return true;
    inicio = c + 1;
    c = corte(inicio);
  }
  return EsNumero(t.substr(inicio));
}

// What stands between word w - 1 and word w in a joined text.
std::string Unidor(const TRegGlobalIng* e, int32_t w, const TRegAcepcion& r) {
  // A hyphen on the previous word wins over attached text, and a plain space is the last resort.
  const TRegAcepcion* previa = Primera(ListaDe(e, w - 1));
  if (previa != nullptr && previa->ConGuion != 0) return "-";
  if (r.TextoAnexo.Data != nullptr && *r.TextoAnexo.Data != '\0') return r.TextoAnexo.Data;
  return " ";
}

// The joined noun over words a .. a + n - 1, added to word a.
void Unir(TRegGlobalIng* e, int32_t a, int32_t n, uint8_t tipoPlural, bool mayusculasSiempre,
          const std::function<void(TRegAcepcion&)>& ajustar) {
  // Every word of the span needs a sense list that is not empty, since PropiaDe is called on each.
  TColeccion* l = ListaDe(e, a);
  TAcepcion* nueva = CrearAcepcionDerivada(e, PropiaDe(l), 'H', 0, 0, tipoPlural);
  TRegAcepcion& r = nueva->Registro();
  std::string texto = Ingles(&r);
  for (int32_t t = 1; t < n; ++t) {
    const TRegAcepcion& s = PropiaDe(ListaDe(e, a + t))->Registro();
    std::string parte = Ingles(&s);
    // The sense text may not keep the capitals of the source, so a later word written in capitals
    // gets them back here; the first word keeps the text of its derived sense.
    if (!mayusculasSiempre && TipoDeMayusculas(e, a + t) == 2) ConvertirAMayusculasAscii(parte);
    texto += Unidor(e, a + t, s) + parte;
  }
  if (mayusculasSiempre) ConvertirAMayusculasAscii(texto);
  r.TextoIngles.AssignString(texto);
  r.Traduccion.AssignString(texto);
  r.Categoria = PartOfSpeech::Noun;
  // With -113 in place DelDiccionario is false for the new sense, so a later step can extend it
  // like any other word of its own.
  r.PosicionInglesa = r.PosicionTraduccion = r.PosicionSinonimo = kFueraDelDiccionario;
  r.CampoTematico = 0;
  // Counts the words after the first: a join of three words stores 2.
  r.PalabrasExtra = static_cast<uint8_t>(n - 1);
  // The caller's changes must come before the snapshot, or the snapshot would hold the values from
  // before them.
  ajustar(r);
  TomarInstantaneaAcepcion(r);
  l->Agregar(nueva);
}

}  // namespace

void UnirParDePalabras(TRegGlobalIng* e) {
  if (e == nullptr) return;
  const int32_t n = Palabras(e);
  int32_t a = 0;
  while (a < n) {
    const TColeccion* l = ListaDe(e, a);
    const TRegAcepcion* primera = Primera(l);
    if (primera == nullptr) {
      ++a;
      continue;
    }
    const bool h = primera->ConGuion != 0;
    const int32_t c = MayorExtension(l);
    // First word beyond the longest span starting at a: with a = 2 and one extra word, f is 4.
    const int32_t f = a + c + 1;
    // The last sense speaks for the word.
    const TRegAcepcion& r = Sentido(l, l->Count - 1);
    int32_t g = 0;
    // The hyphen has to sit on the last word of the current span, the one that touches word f.
    if (TieneGuion(ListaDe(e, a + c))) {
      bool numerico = EsNumero(Ingles(&r)) || TieneParteNumerica(Ingles(&r));
      bool admisible = !DelDiccionario(r) && r.Categoria == PartOfSpeech::Noun;
      const TRegAcepcion* rf = f < n ? Primera(ListaDe(e, f)) : nullptr;
      // Second chance for a hyphenated number whose own last sense does not qualify: the next word
      // must be a number or noun, and either lack a dictionary entry or be written in capitals.
      if (!admisible && h && EsNumero(Ingles(primera)) && rf != nullptr) {
        admisible = (!DelDiccionario(*rf) || TipoDeMayusculas(e, f) == 2) &&
                    (EsNumero(Ingles(rf)) || rf->Categoria == PartOfSpeech::Noun);
      }
      if (rf != nullptr) {
        if (EsNumero(Ingles(rf)) || TieneParteNumerica(Ingles(rf))) numerico = true;
        if (!admisible) {
          admisible = !DelDiccionario(*rf) && (rf->Categoria == PartOfSpeech::Noun || EsNumero(Ingles(rf)));
        }
      }
      if (admisible && rf != nullptr) {
        // The current span has c + 1 words and the one at f its own extension plus 1. For three
        // hyphen-linked single words the first turn gives 0 + 0 + 2 = 2, the second, with c now 1,
        // gives 3. As f is below n, the new span is always longer than c, so the loop cannot
        // stall.
        g = MayorExtension(ListaDe(e, f)) + c + 2;
        if (a + g > n) g = n - a;
        if (g >= 2) {
          Unir(e, a, g, numerico ? 5 : 1, false, [](TRegAcepcion& x) {
            x.Numero = x.NumeroConcordancia = 1;
          });
          // A longer span on the same word keeps the chain growing; stop
          // when the word can grow no further.
          if (MayorExtension(ListaDe(e, a)) + a + 1 >= n) ++a;
          continue;
        }
      }
    }
    a = f;
  }
}

void UnirSecuenciaEnCompuesto(TRegGlobalIng* e) {
  if (e == nullptr) return;
  const int32_t total = Palabras(e);
  if (total == 0) return;
  const auto tipo = [&](int32_t w) { return TipoDeMayusculas(e, w); };
  const auto diccionario = [&](int32_t w) { return HayAcepcionDelDiccionario(ListaDe(e, w)); };
  // k keeps the capital kind shared by the whole sentence, or 0 when words differ. A first word
  // shorter than two characters counts as capitals, so it does not decide the kind alone.
  int32_t k = 2;
  if (Ingles(Primera(ListaDe(e, 0))).size() >= 2) k = tipo(0);
  for (int32_t w = 1; w < total && k != 0; ++w) {
    if (tipo(w) != k) k = 0;
  }
  int32_t s = 0;
  while (s < total) {
    int32_t n = 0;
    bool pluralNumero = false;
    // The bound lets a run reach 14 words; what follows is examined as a new run.
    while (n < kMaxRun - 1 && s + n < total) {
      const int32_t w = s + n;
      const std::string t = Ingles(Primera(ListaDe(e, w)));
      // A number before a dictionary word with a plural sense is probably its quantity, so it ends
      // the run, unless the number is itself linked to the word before it.
      const bool parada = w + 1 < total && n + 1 < kMaxRun && diccionario(w + 1) &&
                          TieneAcepcionPlural(ListaDe(e, w + 1)) &&
                          (w == 0 || !EstaUnidaASiguiente(e, w - 1));
      if (tipo(w) == 2 || (tipo(w) == 1 && t.size() == 1)) {
        ++n;
      } else if (EsNumero(t)) {
        // A number carries the run on only when its first sense has a hyphen to the next word.
        if (Primera(ListaDe(e, w))->ConGuion == 0 || parada) break;
        ++n;
      } else if (t.size() > 1 && (t.back() == 's' || t.back() == 'S') &&
                 EsNumero(t.substr(0, t.size() - 1))) {
        if (parada) break;
        pluralNumero = true;
        ++n;
      } else {
        break;
      }
    }
    const bool unidaS = EstaUnidaASiguiente(e, s);
    // Three words stay whole when both links exist, or when there is no link and no dictionary
    // sense. A link only between the first two keeps that pair.
    if (n == 3) {
      if (unidaS && !EstaUnidaASiguiente(e, s + 1)) {
        n = 2;
      } else if (!unidaS && (EstaUnidaASiguiente(e, s + 1) || diccionario(s) ||
                             diccionario(s + 1) || diccionario(s + 2))) {
        n = 0;
      }
    } else if (n == 2) {
      const bool alguna = diccionario(s) || diccionario(s + 1);
      const bool numero = EsNumero(Ingles(Primera(ListaDe(e, s)))) ||
                          EsNumero(Ingles(Primera(ListaDe(e, s + 1))));
      // Two unlinked words with a dictionary sense are left apart in a short sentence, in one of
      // uniform capitals, or when both have such a sense; a number in either place keeps the pair.
      if (!unidaS && alguna && (k != 0 || total < 4 || (diccionario(s) && diccionario(s + 1))) &&
          !numero) {
        n = 0;
      }
    } else if (n >= 4) {
      int32_t d = 0;
      // From a linked start the run keeps its unbroken chain: links after the first and second
      // words but not the third give d = 2, so three words remain. From an unlinked start it keeps
      // the leading words that have neither a link nor a dictionary sense.
      if (unidaS) {
        while (d < n && EstaUnidaASiguiente(e, s + d)) ++d;
        n = std::min(n, d + 1);
      } else {
        while (d < n && !diccionario(s + d) && !EstaUnidaASiguiente(e, s + d)) ++d;
        n = d;
      }
    }
    // When the whole sentence is in capitals they distinguish nothing, so a dictionary word may
    // not open a compound.
    if (n > 1 && k == 2 && diccionario(s)) n = 1;
    if (n < 2) {
      // A hyphenated word that opens no run takes the next word with it, so a run cannot start in
      // the middle of the pair.
      s += TieneGuion(ListaDe(e, s)) ? 2 : 1;
      continue;
    }
    Unir(e, s, n, 5, true, [&](TRegAcepcion& x) {
      x.Genero = 1;
      x.GeneroTraduccion = 1;
      x.MarcaCompuesto2 = 1;
      x.Numero = x.NumeroConcordancia = pluralNumero ? 2 : 1;
      x.Subcategoria = pluralNumero ? 1 : 5;
    });
    // Resumes after the joined words, so compounds from this pass never overlap.
    s += n;
  }
}

}  // namespace parlino
