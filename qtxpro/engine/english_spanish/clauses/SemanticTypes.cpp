/*
 * Gives nouns and pronouns a small semantic type number, with 0 for words that are neither, and
 * finds the person and gender of an antecedent. A noun's type comes from its subcategory refined
 * by a translation attribute, a pronoun's from its text and subcategory. For "it", "they" and
 * their kin a search goes through the verb and noun positions recorded for the current and
 * previous clauses, then the context of the sentence before. The type of the word it finds is
 * asked for recursively; that word stands before the pronoun, so the recursion ends.
 */
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"

#include <algorithm>
#include <array>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"

namespace parlino {

namespace {

constexpr uint8_t kCategoriaPronombre = 5;
constexpr uint8_t kCategoriaNombre = 7;
constexpr int32_t kNinguno = 255;

// Words before the current one have their letter and sense decided; from the current word on,
// readings must be tested through the dictionary.
bool Comprometida(const TRegGlobalIng* e, int32_t p) { return p >= 0 && p < e->PalabraActual; }

bool Blanco(char letra) { return letra == ' ' || letra == '\0'; }

// The sense a committed word stands for; sense 0 for a word not yet given one.
int32_t Sentido(const TRegGlobalIng* e, int32_t p) {
  const uint8_t s = e->AcepcionElegida[p];
  // The two marker values are not sense numbers and must not reach the sense accessors.
  return s == kSinAcepcion || s == kAcepcionPendiente ? 0 : s;
}

// The subcategory sets the base: 1 gives 1, 4 and 6 give 6, 5 and those from 7 up give 3, and the
// rest, 255 included, give 2.
int32_t TipoDeNombre(TRegGlobalIng* e, int32_t p, int32_t s) {
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, p, s);
  int32_t base = 2;
  if (sub == 1) {
    base = 1;
  } else if (sub == 4 || sub == 6) {
    base = 6;
  } else if (sub > 3 && sub != kNinguno) {
    base = 3;
  }
  // Attribute 0 keeps the base, 5 replaces it, 1 to 3 are combined with it, and other values are
  // ignored.
  const int32_t t = ObtenerAtributo1TraduccionAcepcion(e, p, s);
  if (t == 0) return base;
  if (t == 5) return 5;
  if (t < 1 || t > 3) return base;
  // The table is symmetric: equal values stay as they are, and unlike ones give a mixed type, 4
  // for 1 with 2, 6 for 1 with 3, and 7 for 2 with 3. A noun of subcategory 5 with attribute 2 has
  // base 3 and ends as 7.
  static constexpr std::array<std::array<int32_t, 3>, 3> kRefinado{{{1, 4, 6}, {4, 2, 7}, {6, 7, 3}}};
  // Base 6 has no row in the table, so it stays 6.
  if (base < 1 || base > 3) return base;
  return kRefinado[static_cast<std::size_t>(base - 1)][static_cast<std::size_t>(t - 1)];
}

bool EsPronombreConAntecedente(TRegGlobalIng* e, int32_t p, int32_t s) {
  for (const char* w : {"it", "itself", "them", "they", "themselves"}) {
    if (EsTextoInglesAcepcion(e, p, s, w)) return true;
  }
  return false;
}

bool EsIt(TRegGlobalIng* e, int32_t p) {
  const int32_t s = Sentido(e, p);
  return EsTextoInglesAcepcion(e, p, s, "it") || EsTextoInglesAcepcion(e, p, s, "itself");
}

// The antecedent search of one pronoun.
class BuscadorDeAntecedente {
 public:
  // "it" refuses antecedents of number 2, the plural, and the other pronouns refuse number 1. A
  // word with any other number passes for both.
  BuscadorDeAntecedente(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p)
      : c_(c), e_(e), p_(p), it_(EsIt(e, p)), excluido_(it_ ? 2 : 1) {}

  // The tests run from the most specific to the most general and the first hit wins, so their
  // order decides the result. Slot 0 of each list is used as a verb whose subject is looked up;
  // the other slots are tried as antecedents themselves.
  int32_t Resolver(uint8_t& genero) {
    genero = 0;
    const auto& actuales = e_->VerbosActuales;
    const auto& previos = e_->VerbosPrevios;
    const int32_t anterior = PalabraAnteriorSinAdverbios();
    const int32_t v = e_->VerboDeClausula;
    // A pronoun right after a verb that takes an object and an infinitive, with a complement
    // following, gets type 5 and gender 0 without a search.
    if (anterior >= 0 && anterior == v && v >= 0 &&
        EsAcepcionVerboConObjetoEInfinitivo(e_, v, Sentido(e_, v)) && ComplementoTras()) {
      return 5;
    }
    const bool trasPreposicion = PreposicionAntes();
    // After a preposition slot 2 is taken only if slot 3 also lies before the pronoun, and slot 1
    // only if slot 2 does.
    if (trasPreposicion && Encaja(actuales[2]) && Antes(actuales[3])) return De(actuales[2], genero);
    if (trasPreposicion && Encaja(actuales[1]) && Antes(actuales[2])) return De(actuales[1], genero);
    int32_t sujeto = -1;
    if (Antes(actuales[0]) && Antes(actuales[1]) && trasPreposicion &&
        SujetoDe(actuales[0], true, sujeto)) {
      return De(sujeto, genero);
    }
    bool sinResolver = false;
    if (Antes(actuales[1]) && Antes(actuales[0]) && e_->LetrasAsignadas[actuales[1]] == 'H' &&
        Encaja(actuales[1])) {
      return De(actuales[1], genero);
    }
    // A halted antecedent search skips both the looser subject test and the previous clause, and
    // goes straight to the fallback.
    if (e_->AntecedenteDetenido != 0) {
      sinResolver = true;
    } else if (actuales[1] < 0 && !trasPreposicion && SujetoDe(actuales[0], false, sujeto)) {
      return De(sujeto, genero);
    }
    if (!sinResolver) {
      // In the previous clause slot 1 comes first, then the subject of its verb, then slots 3 and
      // 2.
      if (Encaja(previos[1])) return De(previos[1], genero);
      if (SujetoDe(previos[0], true, sujeto)) return De(sujeto, genero);
      if (Encaja(previos[3])) return De(previos[3], genero);
      if (Encaja(previos[2])) return De(previos[2], genero);
    }
    return SinResolver(genero);
  }

 private:
  bool Antes(int32_t q) const { return q >= 0 && q < p_; }

  bool NumeroExcluido(int32_t q) const {
    return ObtenerNumeroAcepcion(e_, q, Sentido(e_, q)) == excluido_;
  }
  bool Persona(int32_t q) const {
    const int32_t sub = ObtenerSubcategoriaAcepcion(e_, q, Sentido(e_, q));
    // Subcategory 5 and those above 6 count as persons; 6 does not.
    return !(sub < 5 || sub == 6);
  }
  // The slot lies before the pronoun, its number is not the excluded one and, for "it", it names
  // no person.
  bool Encaja(int32_t q) const { return Antes(q) && !NumeroExcluido(q) && !(it_ && Persona(q)); }

  int32_t PalabraAnteriorSinAdverbios() const {
    // Adverbs are passed over, so a pronoun parted from its verb by adverbs still counts as
    // following it.
    int32_t q = BuscarPalabraAnterior(e_, p_, 1);
    while (q >= 0 && e_->LetrasAsignadas[q] == 'C') q = BuscarPalabraAnterior(e_, q, 1);
    return q;
  }

  bool ComplementoTras() const {
    uint8_t partida = 0;
    int32_t cabeza1 = -1;
    int32_t cabeza2 = -1;
    // Only whether a complement starts after the pronoun matters here; the positions reported are
    // dropped.
    return BuscarComplemento(c_, e_, partida, cabeza1, cabeza2, false, false, false, p_ + 1, false);
  }

  bool PreposicionAntes() const {
    const int32_t q = p_ - 1;
    if (q < 0) return false;
    // A committed word is judged by its assigned letter, since the dictionary might still allow a
    // preposition reading that was rejected.
    if (Comprometida(e_, q)) return e_->LetrasAsignadas[q] == 'G';
    return PuedeSerCategoria(c_, e_, q, 'G', 0);
  }

  // The committed noun subject of verb v; with `completo` its verb must show the pronoun's person
  // and the subject must fit, else only its number is tested.
  bool SujetoDe(int32_t v, bool completo, int32_t& sujeto) const {
    if (!Antes(v)) return false;
    if (completo) {
      const int32_t persona = ObtenerPersonaAcepcion(e_, v, Sentido(e_, v));
      // "it" needs a verb in person 3 and "they" or "them" one in person 6, the third person
      // plural.
      if (persona != (it_ ? 3 : 6)) return false;
    }
    int32_t s = -1;
    // The caller's position is written only on success, after the noun, number and person tests
    // have passed.
    if (!BuscarMarcaDeSujetoAnterior(e_, v, s) || e_->LetrasAsignadas[s] != 'H') return false;
    if (NumeroExcluido(s) || (it_ && Persona(s))) return false;
    sujeto = s;
    return true;
  }

  int32_t De(int32_t q, uint8_t& genero) const {
    const uint8_t g = ObtenerGeneroAcepcion(e_, q, Sentido(e_, q));
    // Only genders 1 and 2 are passed on; any other value is reported as 0.
    genero = g == 1 || g == 2 ? g : 0;
    return ObtenerTipoSemanticoDePalabra(c_, e_, q);
  }

  int32_t SinResolver(uint8_t& genero) const {
    genero = 0;
    const auto& b = e_->ContextoAnterior.Bytes;
    const uint8_t tipo = b[TContextoOracion::kTipoSemanticoDeSujeto];
    const uint8_t persona = b[TContextoOracion::kPersona];
    // The previous sentence's subject serves only when its type is known, the sensitivity is above
    // 2 and the person matches; "it" also needs a type below 3. With person 6 and type 3, "they"
    // gives 3; with person 3 and type 3, "it" falls through to 4.
    if (tipo != 255 && e_->Sensibilidad > 2 &&
        (it_ ? persona == 3 && tipo < 3 : persona == 6)) {
      const uint8_t g = b[TContextoOracion::kGenero];
      genero = g == 1 || g == 2 ? g : 0;
      return tipo;
    }
    return it_ ? 4 : 5;
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t p_;
  bool it_;
  uint8_t excluido_;
};

int32_t TipoDePronombre(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, int32_t s,
                        bool porPalabra) {
  // This test comes before the subcategories, which would otherwise give these pronouns a fixed
  // type and no antecedent search.
  if (EsPronombreConAntecedente(e, p, s)) {
    uint8_t genero = 0;
    return ObtenerTipoDeAntecedente(c, e, p, genero);
  }
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, p, s);
  if (EsTextoInglesAcepcion(e, p, s, "all")) {
    // "all who" gives 3, while "all" alone gives 5. The next word is looked at only when the
    // question is about a word in its place, not about a sense.
    return porPalabra && EsTextoInglesAcepcion(e, p + 1, 0, "who") ? 3 : 5;
  }
  if (sub <= 2 || sub == 9) return 3;
  if (sub == 7) return 4;
  if (sub == 4) {
    if (!porPalabra) return 4;
    // With the sentence in view, a subcategory 4 pronoun gives 5 unless "who" follows a
    // demonstrative: "those who" gives 3.
    if (!EsTextoInglesAcepcion(e, p + 1, 0, "who")) return 5;
    for (const char* w : {"this", "that", "these", "those"}) {
      if (EsTextoInglesAcepcion(e, p, s, w)) return 3;
    }
    return 5;
  }
  return 5;
}

}  // namespace

int32_t ObtenerTipoDeAntecedente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t pronounPosition, uint8_t& genero) {
  // The gender is cleared first, so a null state or a negative position still leaves it defined.
  genero = 0;
  if (estado == nullptr || pronounPosition < 0) return 0;
  return BuscadorDeAntecedente(contexto, estado, pronounPosition).Resolver(genero);
}

int32_t ObtenerTipoSemanticoAcepcion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t palabra, int32_t acepcion) {
  if (estado == nullptr || acepcion < 0 || !ExisteAcepcion(estado, palabra, acepcion)) return 0;
  const uint8_t categoria = ObtenerCategoriaAcepcion(estado, palabra, acepcion);
  // The sense is judged by itself, so a following "who" has no effect; pronouns such as "it" still
  // go through the antecedent search.
  if (categoria == kCategoriaPronombre) return TipoDePronombre(contexto, estado, palabra, acepcion, false);
  if (categoria == kCategoriaNombre) return TipoDeNombre(estado, palabra, acepcion);
  return 0;
}

int32_t ObtenerTipoSemanticoDePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || posicion < 0 || posicion > kUltimaPalabra) return 0;
  const int32_t p = posicion;
  const bool comprometida = Comprometida(e, p);
  const char letra = e->LetrasAsignadas[p];
  if (comprometida) {
    if (letra == 'F') return TipoDePronombre(contexto, e, p, Sentido(e, p), true);
    // A committed word with a blank letter is tried as a pronoun only; a possible noun reading is
    // not considered.
    if (Blanco(letra) && PuedeSerCategoria(contexto, e, p, 'F', 0)) {
      return TipoDePronombre(contexto, e, p, e->AcepcionEncontrada, true);
    }
    if (letra == 'H') return TipoDeNombre(e, p, Sentido(e, p));
    return 0;
  }
  // For an undecided word the pronoun reading is tried before the quantity adverb, and the noun
  // last. An adverb of subcategory 6 that is not a quantity falls through to the noun test.
  if (PuedeSerCategoria(contexto, e, p, 'F', 0)) {
    return TipoDePronombre(contexto, e, p, e->AcepcionEncontrada, true);
  }
  if (PuedeSerCategoria(contexto, e, p, 'C', 6)) {
    // "less", "more", "a lot" and the adverbs flagged like them stand for a quantity of anything.
    const int32_t s = e->AcepcionEncontrada;
    if (EsTextoInglesAcepcion(e, p, s, "less") || EsTextoInglesAcepcion(e, p, s, "more") ||
        EsTextoInglesAcepcion(e, p, s, "a lot") || TieneAtributoIndexadoInglesAcepcion(e, p, s, 1)) {
      return 5;
    }
  }
  if (PuedeSerCategoria(contexto, e, p, 'H', 0)) return TipoDeNombre(e, p, e->AcepcionEncontrada);
  return 0;
}

bool BuscarMarcaDeSujetoAnterior(TRegGlobalIng* estado, int32_t posicion, int32_t& hallada) {
  if (estado == nullptr) return false;
  // The scan starts before the given position and never reads past the last word of the sentence.
  for (int32_t q = std::min(posicion - 1, kUltimaPalabra); q >= 0; --q) {
    const char marca = estado->FuncionDePalabra[q];
    if (marca == 'S') {
      hallada = q;
      return true;
    }
    // A "P" or "p" mark ends the search, so a subject mark further back is not taken; the output
    // position stays untouched.
    if (marca == 'P' || marca == 'p') return false;
  }
  return false;
}

void ObtenerPersonaYGeneroDeAntecedente(TRegGlobalIng* estado, int32_t posicion, int32_t& persona,
                                        int32_t& genero) {
  // Person 3 and gender 0 remain the answer for a null state, a negative position or a head that
  // is neither noun nor pronoun.
  persona = 3;
  genero = 0;
  TRegGlobalIng* e = estado;
  if (e == nullptr || posicion < 0) return;
  auto nominal = [e](int32_t q) {
    return q >= 0 && (e->LetrasAsignadas[q] == 'H' || e->LetrasAsignadas[q] == 'F');
  };
  int32_t cabeza = posicion;
  if (posicion > 0 && nominal(posicion) && e->LetrasAsignadas[posicion - 1] == 'G' &&
      e->LetrasAsignadas[posicion - 2] == 'G' && nominal(posicion - 3)) {
    cabeza = posicion - 3;
  }
  const int32_t s = Sentido(e, cabeza);
  const char letra = e->LetrasAsignadas[cabeza];
  const uint8_t numero = ObtenerNumeroAcepcion(e, cabeza, s);
  const uint8_t suGenero = ObtenerGeneroAcepcion(e, cabeza, s);
  if (letra == 'H') {
    // Number 2 gives person 6 and anything else 3; a gender of 255, meaning none, becomes 0.
    persona = numero == 2 ? 6 : 3;
    genero = suGenero == 255 ? 0 : suGenero;
    return;
  }
  if (letra != 'F') return;
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, cabeza, s);
  if (sub == 1) {
    static constexpr std::array<const char*, 8> kPersonales{"I",   "you",  "he", "we",
                                                           "you", "they", "she", "it"};
    int32_t codigo = 0;
    // The code is the table index plus 1 and the first match ends the loop, so plain "you" is 2.
    // Reordering the table would break the tests on codes 4 to 7 below.
    for (std::size_t k = 0; k < kPersonales.size() && codigo == 0; ++k) {
      if (EsTextoInglesAcepcion(e, cabeza, s, kPersonales[k])) codigo = static_cast<int32_t>(k) + 1;
    }
    // The two-word forms are tested after the loop and override its result, so "you all" gets 5
    // and counts as plural, unlike plain "you".
    if (EsTextoInglesAcepcion(e, cabeza, s, "we all") || EsTextoInglesAcepcion(e, cabeza, s, "we both")) codigo = 4;
    if (EsTextoInglesAcepcion(e, cabeza, s, "you all") || EsTextoInglesAcepcion(e, cabeza, s, "you both")) codigo = 5;
    if (EsTextoInglesAcepcion(e, cabeza, s, "they all") || EsTextoInglesAcepcion(e, cabeza, s, "they both")) codigo = 6;
    // Codes 4 to 6 give person 6 and the others 3, "I" included. "she" has code 7, hence person 3
    // and gender 2; "we" has code 4, hence person 6 and gender 1.
    persona = codigo >= 4 && codigo <= 6 ? 6 : 3;
    genero = codigo == 7 ? 2 : 1;
    return;
  }
  persona = numero == 2 ? 6 : 3;
  genero = suGenero == 255 ? 0 : suGenero;
  // Pronouns of subcategory 2 or 9 get gender 1 whatever gender their sense holds.
  if (sub == 2 || sub == 9) genero = 1;
}

}  // namespace parlino
