/*
 * Answers questions about the candidate senses of the words of a sentence, edits single fields of
 * them, and settles verb readings and the word "that" for the English clause rules. Words and
 * senses are addressed by index into the shared state. The category probes leave the sense they
 * hit in AcepcionEncontrada, and the choosers here report through the same field, so a result must
 * be read or saved before the next probe. The larger recognisers chain such probes, write letters
 * into LetraLexica or commit the pending letter and sense, and leave those changes in the state
 * for the steps that follow.
 */
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/VerbGroupRecognizer.h"

namespace parlino {

namespace {

// Limit in bytes for the text handed out by ObtenerTextoInglesAcepcion; a longer form is cut, not
// refused.
constexpr int32_t kMaxTextoIngles = 99;
// Value of the sense's NumeroIngles field that is enough by itself to accept a single-word verb as
// one that takes a "that" clause.
constexpr uint8_t kClaseOracionQue = 3;
// When the first sense of a word has this ValorLiteral, ElegirAcepcionMasLarga picks nothing
// unless it is forced.
constexpr uint8_t kModoLiteralFijo = 2;

// The n characters of a from `desde` equal the first n of b, ignoring case
// and accepting the apostrophe variants (b may be shorter: then they differ).
bool TramoIgual(const char* a, int32_t desde, const char* b, int32_t n) {
  // strnlen looks at no more than n bytes, and this test must come before the copy of n bytes from
  // b. The other side has no such test: the caller must already know that a holds at least desde +
  // n bytes.
  if (static_cast<int32_t>(strnlen(b, static_cast<std::size_t>(n))) < n) return false;
  const std::string tramo(a + desde, static_cast<std::size_t>(n));
  const std::string texto(b, static_cast<std::size_t>(n));
  return CompararConApostrofos(tramo.c_str(), texto.c_str()) == 0;
}

int32_t Largo(const TTira& t) { return static_cast<int32_t>(std::strlen(TextoDe(t))); }

bool EsTextoDeLista(TRegGlobalIng* estado, int32_t i, int32_t j,
                    std::initializer_list<const char*> lista) {
  for (const char* t : lista) {
    if (EsTextoInglesAcepcion(estado, i, j, t)) return true;
  }
  return false;
}

// The word's sense that a rule is about to commit (the pending one at the
// current word), else its chosen sense.
int32_t AcepcionEnCurso(const TRegGlobalIng* estado, int32_t c) {
  return c == estado->PalabraActual ? estado->AcepcionPendiente : estado->AcepcionElegida[c];
}

// Word c - 1 was committed as the preposition "to" with a translation.
bool SigueAToTraducido(TRegGlobalIng* estado, int32_t c) {
  // The letter is tested first, so the chosen sense is looked up only for a word already committed
  // as 'G'. An empty translation gives false even when the English text is "to".
  if (estado->LetrasAsignadas[c - 1] != 'G') return false;
  const int32_t j = estado->AcepcionElegida[c - 1];
  const TRegAcepcion* r = RegistroDeAcepcion(estado, c - 1, j);
  return r != nullptr && EsTextoInglesAcepcion(estado, c - 1, j, "to") &&
         TextoDe(r->Traduccion)[0] != '\0';
}

// The role range of the verb complement checks.
int32_t PrimerRol(const TRegGlobalIng* estado) {
  // Lower end of the role loops, which run up to 2. With RolInicialDeComplemento 0, 1 or 2 only
  // role 2 is tried; from 3 on, role 1 is tried and then role 2.
  return estado->RolInicialDeComplemento < 3 ? 2 : 1;
}

// Tests one sense in one role under three modes. Mode 0 asks only for a compatible complement,
// mode 1 also wants a subcategory below 8, and mode 2 wants 8 to 11. So a compatible sense of
// subcategory 9 passes modes 0 and 2 but fails mode 1. Other modes give false.
bool AdmiteEnRol(TRegGlobalIng* estado, int32_t i, int32_t j, int32_t clase, int32_t modo,
                 int32_t rol) {
  const int32_t rango = ObtenerRangoAcepcion(estado, i, j);
  const bool cabe = EsClaseDeComplementoCompatible(
      estado, clase, ObtenerComplementoAcepcion(estado, i, j), rol, rango);
  const int32_t sub = ObtenerSubcategoriaAcepcion(estado, i, j);
  switch (modo) {
    case 0:
      return cabe;
    case 1:
      return cabe && sub < 8;
    case 2:
      // Subcategory 5 is the exception of mode 2: its first English attribute is compared with the
      // class in place of the complement.
      return (sub >= 8 && sub <= 11 && cabe) ||
             (sub == 5 &&
              EsClaseDeComplementoCompatible(
                  estado, clase, ObtenerAtributo1InglesAcepcion(estado, i, j), rol, rango));
    default:
      return false;
  }
}

// Classes 0 and 5 are both looked up as 255. Applying this twice does no harm, since 255 maps to
// itself.
int32_t ClaseDeComplemento(int32_t clase) { return clase == 0 || clase == 5 ? 255 : clase; }

// Makes c the pending copulative conjunction and commits it.
bool ConfirmarComoConjuncion(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c) {
  // The probe is called for what it leaves in AcepcionEncontrada, which becomes the pending sense
  // two lines below. The commit takes no word argument, so the pending letter and sense must be
  // set before it.
  PuedeSerCategoria(contexto, estado, c, 'B', 1);
  estado->LetraPendiente = 'B';
  estado->AcepcionPendiente = estado->AcepcionEncontrada;
  return ConfirmarPalabraYAvanzar(contexto, estado);
}

// Appends one letter and sense; false when the buffers are full (one byte
// of the letters is kept for the end mark).
bool Anotar(std::span<uint8_t> acepciones, std::span<char> letras, int32_t& n, char letra,
            int32_t acepcion) {
  // With 6 bytes of letters, 5 letters fit and the sixth call is refused; the senses need no end
  // mark and may fill their buffer. On refusal nothing is written and n keeps its value.
  if (static_cast<std::size_t>(n) + 1 >= letras.size() ||
      static_cast<std::size_t>(n) >= acepciones.size()) {
    return false;
  }
  letras[static_cast<std::size_t>(n)] = letra;
  acepciones[static_cast<std::size_t>(n)] = static_cast<uint8_t>(acepcion);
  ++n;
  // The end mark is renewed after each letter, so the pattern is a terminated string even if the
  // caller stops halfway.
  letras[static_cast<std::size_t>(n)] = '\0';
  return true;
}

}  // namespace

// --- Getters and setters ---------------------------------------------------

int32_t ObtenerMarcaNombrePropioEnLista(const TColeccion* lista, int32_t palabra) {
  // Works on a bare list of per-word lists, without the sentence state, and looks only at the
  // first sense. A null list, an index out of range or a word with no senses gives 0.
  if (lista == nullptr || palabra < 0 || palabra >= lista->Count) return 0;
  const auto* acepciones = static_cast<const TColeccion*>(lista->Items[palabra]);
  if (acepciones == nullptr || acepciones->Count == 0) return 0;
  return static_cast<const TAcepcion*>(acepciones->Items[0])->Registro().NombrePropio;
}

int32_t ObtenerMarcaNombrePropioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, 0,
                                      [](const TRegAcepcion& r) { return r.NombrePropio; });
}

int32_t ObtenerMarcaDeModificadorAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                          int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, 0,
                                      [](const TRegAcepcion& r) { return r.MarcaDeModificador; });
}

void PonerMarcaDeModificadorAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                     int32_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion, [valor](TRegAcepcion& r) {
    // The field receives one byte, so only the low eight bits of the value survive: 256 would be
    // stored as 0.
    r.MarcaDeModificador = static_cast<uint8_t>(valor);
  });
}

void PonerFormaDeSalidaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                int32_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion, [valor](TRegAcepcion& r) {
    r.FormaDeSalida = static_cast<uint8_t>(valor);
  });
}

int32_t ObtenerCantidadDeAcepciones(TRegGlobalIng* estado, int32_t palabra) {
  // A word without a list counts as having 0 senses, so the loops of this file that use this count
  // are skipped for it without a null test of their own.
  const TColeccion* lista = AcepcionesDePalabra(estado, palabra);
  return lista == nullptr ? 0 : lista->Count;
}

void PonerMarcaEnfaticoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, 0, [valor](TRegAcepcion& r) {
    r.MarcaEnfatico = static_cast<uint8_t>(valor);
  });
}

void PonerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, 0, [valor](TRegAcepcion& r) {
    r.OpcionAdjetival = static_cast<uint8_t>(valor);
  });
}

int32_t ObtenerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, 0, 255,
                                      [](const TRegAcepcion& r) { return r.OpcionAdjetival; });
}

void ObtenerTextoInglesAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                TTira& texto) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  if (r == nullptr) {
    // The output is overwritten on this path too, so a text left from an earlier call cannot be
    // taken for the answer.
    texto.AssignPChar("");
    return;
  }
  const char* ingles = TextoDe(r->TextoIngles);
  texto.AssignString(
      std::string(ingles, std::min<std::size_t>(std::strlen(ingles), kMaxTextoIngles)));
}

void PonerTextoPrevioAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                              const char* texto) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion,
                         [texto](TRegAcepcion& r) { r.TextoPrevio.AssignPChar(texto); });
}

// Takes a position in the output order and not a word index: OrigenDeDestino gives the source word
// and AcepcionesDestino its sense. A position out of range, or one without a record, measures 0.
int32_t ObtenerLongitudTextoDeSalida(TRegGlobalIng* estado, int32_t salida) {
  if (salida < 0 || salida > kUltimaPalabra) return 0;
  const TRegAcepcion* r = RegistroDeAcepcion(estado, estado->OrigenDeDestino[salida],
                                             estado->AcepcionesDestino[salida]);
  if (r == nullptr) return 0;
  // A sense whose English form is the mark "[...]" carries its real text in TextoComplementario,
  // so that one is measured instead.
  if (r->TextoIngles.CompareTextAnyApostrophe("[...]") == 0) return Largo(r->TextoComplementario);
  return Largo(r->TextoIngles);
}

// --- Text tests ------------------------------------------------------------

bool EmpiezaAcepcionCon(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, const char* texto,
                        int32_t n) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  // The length test guards TramoIgual, which copies n bytes from the English form without checking
  // it. If `texto` itself is shorter than n, the answer is also false.
  if (r == nullptr || texto == nullptr || n < 0 || Largo(r->TextoIngles) < n) return false;
  return TramoIgual(TextoDe(r->TextoIngles), 0, texto, n);
}

bool EmpiezaTraduccionCon(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                          const char* texto, int32_t n) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  // Same guard as for the English form, here on the length of the translation.
  if (r == nullptr || texto == nullptr || n < 0 || Largo(r->Traduccion) < n) return false;
  return TramoIgual(TextoDe(r->Traduccion), 0, texto, n);
}

bool TerminaAcepcionEn(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion, const char* texto,
                       int32_t n) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  if (r == nullptr || texto == nullptr || n < 0) return false;
  const int32_t largo = Largo(r->TextoIngles);
  if (largo < n) return false;
  // The comparison starts n bytes before the end. For "make sure that" (14 bytes) and n = 4 it
  // starts at byte 10 and compares "that". It works on bytes and does not ask for a word boundary
  // before the ending.
  return TramoIgual(TextoDe(r->TextoIngles), largo - n, texto, n);
}

namespace {

bool MayusculaSoloEnIngles(TRegGlobalIng* estado, int32_t i, int32_t j, uint8_t categoria,
                           uint8_t subcategoria) {
  // Category and subcategory must both match before the capitals are compared: type 1 in the
  // English form and type 0 in the translation. The adjective and noun tests below differ only in
  // the pair they pass.
  const TRegAcepcion* r = RegistroDeAcepcion(estado, i, j);
  return r != nullptr && r->Categoria == categoria && r->Subcategoria == subcategoria &&
         ObtenerTipoDeMayusculas(TextoDe(r->TextoIngles)) == 1 &&
         ObtenerTipoDeMayusculas(TextoDe(r->Traduccion)) == 0;
}

}  // namespace

bool EsFinalTrasBe(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c) {
  if (estado == nullptr || c <= 0) return false;
  // The word found before c must already be committed as 'K' with the text "be"; a word that
  // merely could be read so does not count.
  const int32_t a = BuscarPalabraAnterior(estado, c, 1);
  if (a < 0 || estado->LetrasAsignadas[a] != 'K' ||
      !EsTextoInglesAcepcion(estado, a, estado->AcepcionElegida[a], "be")) {
    return false;
  }
  // When c is the last word there is nothing to probe after it, and the sentence end itself counts
  // as the final position.
  if (c + 1 >= ContarPalabrasDeOracion(estado)) return true;
  // The two probes of the next word overwrite AcepcionEncontrada. It is saved and put back so that
  // the sense the caller had found for its own word is still there afterwards.
  const uint8_t hallada = estado->AcepcionEncontrada;
  const bool fin = PuedeSerCategoria(contexto, estado, c + 1, ',', 0) ||
                   PuedeSerCategoria(contexto, estado, c + 1, 'B', 1);
  estado->AcepcionEncontrada = hallada;
  return fin;
}

bool EsAdjetivoConMayusculaSoloEnIngles(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return MayusculaSoloEnIngles(estado, palabra, acepcion, kCategoriaAdjetivo, 11);
}

bool EsNombreConMayusculaSoloEnIngles(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return MayusculaSoloEnIngles(estado, palabra, acepcion, kCategoriaSustantivo, 2);
}

// --- Verb classes, choices and recognisers ---------------------------------

bool EsVerboConOracionQue(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  // Accepts verbs in steps from strict to loose: multiword senses by their text, then single words
  // by class, then listed verbs tied to class 1, and last the listed verbs that pass whatever
  // their class.
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  if (r == nullptr) return false;
  const uint8_t clase = ObtenerNumeroInglesAcepcion(estado, palabra, acepcion);
  // For a multiword sense class 3 is not enough: its text must also end in "that". "make sure" is
  // accepted without it and in any class. The lists further down are never reached by multiword
  // senses.
  if (r->PalabrasExtra != 0) {
    return (clase == kClaseOracionQue && TerminaAcepcionEn(estado, palabra, acepcion, "that", 4)) ||
           EsTextoInglesAcepcion(estado, palabra, acepcion, "make sure");
  }
  if (clase == kClaseOracionQue || EsTextoInglesAcepcion(estado, palabra, acepcion, "fear")) {
    return true;
  }
  // These verbs count only in a sense of class 1; the same word in another class goes on to the
  // next tests.
  if (clase == 1 && EsTextoDeLista(estado, palabra, acepcion,
                                   {"lament", "regret", "expect", "insinuate", "long", "plan",
                                    "despise", "justify", "condemn", "imagine"})) {
    return true;
  }
  if (EsTextoDeLista(
          estado, palabra, acepcion,
          {"see", "mean", "cry", "reply", "exclaim", "claim", "repeat", "answer", "realize"})) {
    return true;
  }
  // "it seems (that) ..."
  return EsTextoDeLista(estado, palabra, acepcion, {"seem", "seem like"}) &&
         ObtenerPersonaAcepcion(estado, palabra, acepcion) == 3 &&
         EsTextoInglesAcepcion(estado, palabra - 1, 0, "it");
}

bool PuedeSerVerboConOracionQue(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion) {
  // The class probe settles the clear case. Otherwise a plain 'K' probe runs, and the sense it
  // leaves in AcepcionEncontrada is judged by the word lists; the order of the last two operands
  // matters, since the second reads what the first has found.
  if (PuedeSerCategoriaConClase(contexto, estado, posicion, 'K', kClaseOracionQue)) return true;
  return PuedeSerCategoria(contexto, estado, posicion, 'K', 0) &&
         EsVerboConOracionQue(estado, posicion, estado->AcepcionEncontrada);
}

bool EsVerboDeComunicacion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  // Only senses with no extra words qualify, so a multiword expression is refused before its text
  // is looked at.
  return r != nullptr && r->PalabrasExtra == 0 &&
         EsTextoDeLista(estado, palabra, acepcion,
                        {"tell", "inform", "assure", "alert", "express", "notify", "report",
                         "insinuate", "advise", "hint", "explain", "suggest"});
}

bool EsPreposicionTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                     int32_t acepcion) {
  // The word must be readable as 'G' even when the caller names a sense. The sense index -1 means
  // "use the one just found"; a given index is tested in its place. Complement 4 is accepted as
  // well as the text "to".
  if (!PuedeSerCategoria(contexto, estado, posicion, 'G', 0)) return false;
  const int32_t j = acepcion == -1 ? estado->AcepcionEncontrada : acepcion;
  return EsTextoInglesAcepcion(estado, posicion, j, "to") ||
         ObtenerComplementoAcepcion(estado, posicion, j) == 4;
}

bool PuedeSerCategoriaConSubtipo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t posicion, int32_t valor, char letra) {
  constexpr TReglasDeCategoria kReglas{
      .contarConsulta = false,
      .guarda = TGuardaDeSustantivos::kSinEntrada,
      .guardaConLetraPedida = false,
      .participioSobreAdjetivo = false,
      .signos = TLecturaDeSignos::kFueraDeOracion,
      .alcanceSinLetraLexica = false,
  };
  // PermitirExpresiones is saved around the shared category test and restored whatever the
  // outcome, so this query leaves the setting as it was.
  const uint8_t permitir = estado->PermitirExpresiones;
  // The last argument filters the candidate senses: `valor` 0 lets them all through, any other
  // value must equal AtributoTraduccion2.
  const bool hallada = ProbarCategoria(contexto, estado, posicion, letra, kReglas,
                                       [valor](const TRegAcepcion& r, bool) {
                                         return valor == 0 || r.AtributoTraduccion2 == valor;
                                       });
  estado->PermitirExpresiones = permitir;
  return hallada;
}

bool ElegirAcepcionMasLarga(TRegGlobalIng* estado, int32_t palabra, bool forzar) {
  // Cleared first so that -1 stands for "no choice" on each early exit; a sense found by an
  // earlier probe does not survive this call.
  estado->AcepcionEncontrada = -1;
  const TColeccion* lista = AcepcionesDePalabra(estado, palabra);
  if (lista == nullptr || lista->Count == 0) return false;
  if (!forzar && RegistroDeAcepcion(estado, palabra, 0)->ValorLiteral == kModoLiteralFijo) {
    return false;
  }
  // Starting at 0 with a strict comparison means that only multiword senses can win, and that the
  // first of equal length is kept. With 0, 2, 2 and 1 extra words the choice is index 1. Verb
  // senses and participle adjectives are passed over whatever their length.
  int32_t mejor = 0;
  for (int32_t j = 0; j < lista->Count; ++j) {
    const TRegAcepcion& r = *RegistroDeAcepcion(estado, palabra, j);
    if (r.PalabrasExtra <= mejor || r.Categoria == kCategoriaVerbo ||
        detalle_categoria::EsParticipioAdjetivo(r)) {
      continue;
    }
    mejor = r.PalabrasExtra;
    estado->AcepcionEncontrada = j;
  }
  return estado->AcepcionEncontrada != -1;
}

bool ElegirAcepcionSimple(TRegGlobalIng* estado, int32_t palabra) {
  estado->AcepcionEncontrada = -1;
  const int32_t n = ObtenerCantidadDeAcepciones(estado, palabra);
  for (int32_t j = 0; j < n; ++j) {
    // Takes the first sense without extra words in list order, of any category.
    if (RegistroDeAcepcion(estado, palabra, j)->PalabrasExtra == 0) {
      estado->AcepcionEncontrada = j;
      return true;
    }
  }
  return false;
}

void ElegirAcepcionDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                           int32_t clase) {
  // Only words before the current one are eligible, since the choice to be replaced must already
  // have been made.
  if (posicion < 0 || posicion >= estado->PalabraActual) return;
  if (!EsPalabraIndeterminada(estado, posicion, 'K') &&
      !EsPalabraIndeterminada(estado, posicion, 'M')) {
    return;
  }
  const char asignada = estado->LetrasAsignadas[posicion];
  if (asignada != 'K' && asignada != 'M') return;
  const int32_t elegida = estado->AcepcionElegida[posicion];
  const TRegAcepcion* actual = RegistroDeAcepcion(estado, posicion, elegida);
  // If the chosen sense already has class 3 there is nothing to improve. Otherwise its length and
  // tense are kept as the standard for the candidates.
  if (actual == nullptr || actual->NumeroIngles == kClaseOracionQue) return;
  const uint8_t alcance = actual->PalabrasExtra;
  const uint8_t tiempoElegido = actual->Tiempo;
  int32_t c1 = 0;
  int32_t c2 = 0;
  // c1 and c2 only receive outputs that the call demands; what is used is whether the option
  // differs from 255.
  const bool conTener = ObtenerOpcionTenerPrimeraAcepcion(estado, posicion, c1, c2) != 255;

  const int32_t n = ObtenerCantidadDeAcepciones(estado, posicion);
  for (int32_t j = 0; j < n; ++j) {
    const TRegAcepcion& r = *RegistroDeAcepcion(estado, posicion, j);
    // The replacement must have the same number of extra words, so the verb goes on covering the
    // same words of the sentence and the words after it are not affected.
    if (r.Categoria != kCategoriaVerbo || r.PalabrasExtra != alcance ||
        r.NumeroIngles != kClaseOracionQue) {
      continue;
    }
    if (ConcuerdaVerboConSujeto(contexto, estado, posicion, j, clase) == 0) continue;
    // Applied only while non-finite forms are admitted. A candidate of incompatible tense survives
    // if the chosen tense is below 10, its own is above 8 and conTener is false: chosen 1 with
    // candidate 9 passes, chosen 1 with candidate 8 does not.
    if (estado->AdmiteFormasNoFinitas != 0 &&
        !SonTiemposCompatibles(tiempoElegido, r.Tiempo, r.TiempoGuardado) &&
        (tiempoElegido >= 10 || r.Tiempo <= 8 || conTener)) {
      continue;
    }
    // The first candidate that passes is taken and the search ends; if none does, the earlier
    // choice stays.
    CambiarAcepcionElegida(contexto, estado, posicion, j, 0);
    return;
  }
}

bool AcepcionVerbalAdmiteComplemento(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                     int32_t clase, int32_t modo) {
  clase = ClaseDeComplemento(clase);
  // One compatible role is enough. The class has been normalised above, so callers pass it as they
  // have it.
  for (int32_t rol = PrimerRol(estado); rol <= 2; ++rol) {
    if (AdmiteEnRol(estado, palabra, acepcion, clase, modo, rol)) return true;
  }
  return false;
}

int32_t ElegirAcepcionVerbalCompatible(TRegGlobalIng* estado, int32_t posicion, int32_t modo,
                                       int32_t clase) {
  const char asignada = estado->LetrasAsignadas[posicion];
  // A word whose lexical letter is already fixed is considered only if it was committed as 'K'.
  if (estado->LetraLexica[posicion] != kLetraAbierta && asignada != 'K') return 0;
  const int32_t n = ObtenerCantidadDeAcepciones(estado, posicion);
  const int32_t elegida = estado->AcepcionElegida[posicion];
  // A committed verb keeps its sense: that sense is only tested, and if it does not fit the answer
  // is 0 with no search for another one.
  if (asignada == 'K' && elegida < n) {
    if (!AcepcionVerbalAdmiteComplemento(estado, posicion, elegida, clase, modo)) return 0;
    estado->AcepcionEncontrada = elegida;
    return 1;
  }
  clase = ClaseDeComplemento(clase);
  // Roles form the outer loop, so the role outranks the list order. If sense 0 fits only role 2
  // and sense 3 fits role 1, sense 3 wins when role 1 is tried at all.
  for (int32_t rol = PrimerRol(estado); rol <= 2; ++rol) {
    for (int32_t j = 0; j < n; ++j) {
      if (RegistroDeAcepcion(estado, posicion, j)->Categoria != kCategoriaVerbo) continue;
      if (AdmiteEnRol(estado, posicion, j, clase, modo, rol)) {
        estado->AcepcionEncontrada = j;
        return 1;
      }
    }
  }
  return 0;
}

// Decides whether the "that" after the current word opens a clause, in which case the current word
// is committed as a conjunction. Returns 2 when that commit succeeded, 1 when it failed, and 0
// when no conjunction was committed. A 0 may still leave new letters in LetraLexica for "that" and
// for the verb.
int32_t DecidirThatDemostrativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  const int32_t c = estado->PalabraActual;
  const int32_t that = c + 1;
  if (!PuedeSerCategoria(contexto, estado, that, 'B', 2) ||
      !EsTextoInglesAcepcion(estado, that, estado->AcepcionEncontrada, "that")) {
    return 0;
  }
  int32_t finDeFrase = -1;
  // A noun phrase must start right after "that". Its end is kept, because the subject found later
  // has to reach beyond it.
  if (!ReconocerFraseNominal(contexto, estado, c + 2, c + 2, finDeFrase, 0, 0)) return 0;

  // An adverb run from "that" that ends at a verb heading a verb group: the
  // noun phrase is the subject of a clause that "that" opens.
  char letras[12] = {};
  uint8_t acepciones[12] = {};
  int32_t verbo = -1;
  auto clausulaTrasThat = [&]() {
    int32_t forma = 0;
    if (!ReconocerSerieDeAdverbios(contexto, estado, that, 2, 6, letras, acepciones, forma)) {
      return false;
    }
    // The series recogniser leaves the distance to the verb in ValorAdverbiosYParticipio: with
    // "that" at word 4 and a value of 3, the verb is word 7. `verbo` stays -1 until a series has
    // been recognised.
    verbo = that + estado->ValorAdverbiosYParticipio;
    return ReconocerGrupoVerbal(contexto, estado, 0, verbo, 3, 0);
  };
  auto confirmarConjuncion = [&]() -> int32_t {
    if (!ConfirmarComoConjuncion(contexto, estado, c)) return 1;
    if (estado->SujetoSubordinado != 0) estado->ThatEnNivelNuevo = 1;
    return 2;
  };

  // Main clause with no verb yet: the reading of "that" is still open, so both the subject and the
  // clause are tried.
  if (estado->DentroDeSubordinada == 0 && estado->EstadoDeVerbo == 0) {
    bool pronombrePreparado = false;
    char letraAnterior = kLetraAbierta;
    uint8_t acepcionAnterior = 0;
    // "that" is set to 'F' while the subject is tried, because the recogniser reads the state. The
    // former letter and sense are noted first, since the failure branch below needs them.
    if (estado->NivelDeSujetoActual == 0 && PuedeSerCategoria(contexto, estado, that, 'F', 0)) {
      pronombrePreparado = true;
      letraAnterior = estado->LetraLexica[that];
      acepcionAnterior = estado->AcepcionPreseleccionada[that];
      estado->LetraLexica[that] = 'F';
      estado->AcepcionPreseleccionada[that] = kAcepcionPendiente;
    }
    int32_t finDeSujeto = -1;
    uint8_t indicador = 0;
    const bool sujeto =
        ReconocerSujeto(contexto, estado, 2, 0, 0, finDeSujeto, indicador, c + 2, 0, 0, 0) &&
        finDeSujeto > finDeFrase;
    if (sujeto) {
      uint8_t igual = 0;
      // The order of the operands matters: clausulaTrasThat sets `verbo`, which
      // PrefiereLecturaVerbal then receives.
      const bool verboClaro = clausulaTrasThat() &&
                              PrefiereLecturaVerbal(contexto, estado, 3, igual, verbo) &&
                              PuedeSerCategoria(contexto, estado, finDeSujeto, 'C', 0);
      if (!verboClaro) {
        // "that" + noun + verb: the subject ran into the verb.
        estado->LetraLexica[finDeSujeto] = 'K';
        // The letter is fixed but the sense is left as kAcepcionPendiente, so no particular sense
        // is imposed. Here the end of the subject becomes the verb and "that" takes the letter
        // 'A', and no conjunction is committed.
        estado->AcepcionPreseleccionada[finDeSujeto] = kAcepcionPendiente;
        estado->LetraLexica[that] = 'A';
        estado->AcepcionPreseleccionada[that] = kAcepcionPendiente;
        return 0;
      }
    } else if (!clausulaTrasThat()) {
      if (!(pronombrePreparado && letraAnterior != kLetraAbierta)) {
        estado->LetraLexica[that] = kLetraAbierta;
        estado->AcepcionPreseleccionada[that] = pronombrePreparado ? acepcionAnterior : 0;
      }
      return 0;
    }
    // Both ways to this point have passed clausulaTrasThat, so `verbo` is a real position and not
    // -1.
    estado->LetraLexica[verbo] = 'K';
    estado->AcepcionPreseleccionada[verbo] = kAcepcionPendiente;
    estado->ThatIntroduceClausula = 1;
    return confirmarConjuncion();
  }
  // With EstadoDeVerbo at 2 or more the conjunction is committed without a subject test, and the
  // analysis is restarted after the commit. The cases left over, such as state 1, fall through to
  // 0.
  if (estado->EstadoDeVerbo >= 2) {
    if (!ConfirmarComoConjuncion(contexto, estado, c)) return 1;
    ReiniciarAnalisis(contexto, estado, 1);
    return 2;
  }
  return 0;
}

bool ReconocerInfinitivoConTo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, std::span<uint8_t> acepciones,
                              std::span<char> letras, int32_t& longitud) {
  // The outputs are cleared at the start but not on failure: a false result may leave part of a
  // pattern in them, so they are meaningful only when the answer is true.
  longitud = 0;
  if (!letras.empty()) letras[0] = '\0';
  auto adverbio = [&](int32_t q) { return PuedeSerCategoriaSinTipo(contexto, estado, q, 'C', 1); };

  int32_t q = palabra + 1;
  while (adverbio(q)) {
    if (!Anotar(acepciones, letras, longitud, 'C', estado->AcepcionEncontrada)) return false;
    // "quickly and quietly to": the joiner is read as part of the adverbs.
    if (adverbio(q + 2) && (PuedeSerCategoria(contexto, estado, q + 1, ',', 0) ||
                            PuedeSerCategoria(contexto, estado, q + 1, 'B', 1))) {
      // The adverb at q + 2 is probed before the joiner, so AcepcionEncontrada now belongs to the
      // joiner. In "quickly and quietly to", "quickly" and "and" are noted in this round, each as
      // 'C', and q moves two words to "quietly", which the next round notes.
      if (!Anotar(acepciones, letras, longitud, 'C', estado->AcepcionEncontrada)) return false;
      q += 2;
    } else {
      q += 1;
    }
  }
  if (!EsPreposicionTo(contexto, estado, q, -1)) return false;
  // EsPreposicionTo was called with -1 and has just left its sense in AcepcionEncontrada, so it
  // must be noted before the series is probed.
  if (!Anotar(acepciones, letras, longitud, 'G', estado->AcepcionEncontrada)) return false;

  char serie[12] = {};
  uint8_t sentidos[12] = {};
  int32_t forma = 0;
  if (!ReconocerSerieDeAdverbios(contexto, estado, q, 2, 6, serie, sentidos, forma)) return false;
  // Capped at 11, one less than the 12 bytes of the local buffers, so the copy below stays inside
  // them. A length of 1 puts the verb right after "to"; a length of 0 means no verb position and
  // fails.
  const int32_t largoSerie = std::min<int32_t>(estado->ValorAdverbiosYParticipio, sizeof serie - 1);
  if (largoSerie == 0 || !EsVerboEnPresente(contexto, estado, q + largoSerie)) return false;
  for (int32_t k = 0; k < largoSerie; ++k) {
    if (!Anotar(acepciones, letras, longitud, serie[k], sentidos[k])) return false;
  }
  return true;
}

void FijarVerboActual(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion) {
  const int32_t c = posicion;
  bool conGerundio = false;
  const int32_t n = ObtenerCantidadDeAcepciones(estado, c);
  for (int32_t j = 0; j < n; ++j) {
    TRegAcepcion& r = *RegistroDeAcepcionParaCambiar(estado, c, j);
    if (r.Categoria != kCategoriaVerbo) continue;
    if (r.Tiempo == tiempo::kGerundio) {
      // Remembered in a flag because the tense may be rewritten just below, and the agreement step
      // later still needs to know that the word had a gerund sense.
      conGerundio = true;
      // The gerund of reference keeps its tense and becomes the reference verb; any other gerund
      // is turned into an infinitive.
      if (c == estado->GerundioDeReferencia) {
        estado->VerboDeReferencia = c;
      } else {
        r.Tiempo = tiempo::kInfinitivo;
      }
    } else if (r.Tiempo == tiempo::kPresente + tiempo::kTiempoCompuesto) {
      // A compound present also becomes an infinitive, but code 20 is stored so that it can still
      // be told from a simple one.
      r.CodigoDeConstruccion = 20;
      r.Tiempo = tiempo::kInfinitivo;
    } else if (r.Tiempo == tiempo::kPresente) {
      r.Tiempo = tiempo::kInfinitivo;
    }
  }

  // The old clause verb must be read before c replaces it. It is passed on as the previous verb
  // and decides below where the agreement comes from.
  const int32_t anterior = estado->VerboDeClausula;
  estado->PosicionVerboAnterior = anterior;
  estado->VerboDeClausula = c;
  estado->VerbosActuales[0] = c;
  estado->RelativoPorResolver = 0;
  // Run once the tenses are rewritten and the verb fields point to c, so the rules work on the new
  // state.
  AplicarReglasDeVerbo(contexto, estado, c, 255);
  RegistrarVerboCopulativo(estado);

  const int32_t propia = AcepcionEnCurso(estado, c);
  if (anterior >= 0) {
    const int32_t ja = estado->AcepcionElegida[anterior];
    const bool anteriorEsBe = EsTextoInglesAcepcion(estado, anterior, ja, "be");
    const int32_t extra = ObtenerPalabrasExtraAcepcion(estado, anterior, ja);
    // Four cases pass on the agreement of the previous verb: "be" after "it" or "that", a
    // translated "to" before c, a multiword verb that ends just before c, and a gerund after "be".
    // For the third, a verb at word 3 with 1 extra word covers 3 and 4, so c must be 5.
    const bool heredar = (anteriorEsBe && HayItOThatAntes(estado, anterior, anterior)) ||
                         SigueAToTraducido(estado, c) || (extra > 0 && anterior + extra + 1 == c) ||
                         (conGerundio && anteriorEsBe);
    const TRegAcepcion* previa = RegistroDeAcepcion(estado, anterior, ja);
    if (heredar && previa != nullptr) {
      // Copied by value, so the four fields stay as read while the record of c is being changed.
      const TRegAcepcion origen = *previa;
      CambiarCampoDeAcepcion(estado, c, propia, [&origen](TRegAcepcion& r) {
        r.Numero = origen.Numero;
        r.Persona = origen.Persona;
        r.Genero = origen.Genero;
        r.TipoSemanticoDeSujeto = origen.TipoSemanticoDeSujeto;
      });
    }
    // With a previous verb the subject slots are not consulted, even if nothing was inherited.
    return;
  }
  // First verb of a main clause after a translated "to": with no verb to copy from, number, gender
  // and semantic type come from the subject at the current level.
  if (estado->DentroDeSubordinada == 0 && SigueAToTraducido(estado, c)) {
    const int32_t nivel = estado->NivelDeSujetoActual;
    const TRanurasDeSujeto& ranuras = estado->RanurasDeSujeto;
    // Person 6 gives number 2 and any other person gives number 1.
    const uint8_t numero = ranuras.PersonaDeSujeto[nivel] == 6 ? 2 : 1;
    const uint8_t genero = ranuras.GeneroDeSujeto[nivel];
    const uint8_t tipo = ranuras.TipoDeSujeto[nivel];
    CambiarCampoDeAcepcion(estado, c, estado->AcepcionElegida[c], [=](TRegAcepcion& r) {
      r.Numero = numero;
      r.Genero = genero;
      r.TipoSemanticoDeSujeto = tipo;
    });
  }
}

void VaciarListaDeComparativosSinHow(TRegGlobalIng* estado) {
  for (int32_t k = 1; k <= estado->NumeroDePalabrasDeGrado; ++k) {
    // Entries are numbered from 1. A single one preceded by "how" keeps the whole list. Word 0 has
    // no word before it, so it is skipped by the test p > 0.
    const int32_t p = estado->PalabrasDeGrado[k];
    if (p > 0 && EsTextoInglesAcepcion(estado, p - 1, estado->AcepcionElegida[p - 1], "how")) {
      return;
    }
  }
  // Only the count is reset; the old entries stay in the array, beyond the reach of a loop bounded
  // by the count.
  estado->NumeroDePalabrasDeGrado = 0;
}

}  // namespace parlino
