/*
 * Builds the Spanish text of one verb group from the chosen sense of an English word.
 * FlexionarGrupoVerbal settles tense and person, then either conjugates the verb directly or
 * assembles it with an auxiliary, "haber" or "estar". A verbal prefix is inserted next, and the
 * object pronouns are composed and put before a finite form or joined to the end of a non-finite
 * one. The other functions are the steps of that path, several of them also callable from outside.
 * The sense record is read into a local copy at the start and written back at the end, so changes
 * to it in between must be made in the copy too.
 */
#include "qtxpro/engine/english_spanish/word_order/VerbGroupInflection.h"

#include <array>
#include <cstring>

#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/SpanishSyllables.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/PronounAfterPreposition.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"

namespace parlino {

namespace {

// Object pronouns by pronoun code 0..11: the plain object form, and the
// reflexive (first and second person) form.
constexpr std::array<const char*, 12> kObjetoSimple = {"",   "",   "",   "le", "",   "",
                                                       "los", "la", "lo", "las", "le", "les"};
// Indexed by person 1 to 6, so a pronoun code must be checked to be below 7 before it is used
// here.
constexpr std::array<const char*, 7> kObjetoReflexivo = {"", "me", "te", "se", "nos", "os", "se"};

// The reflexive joined to a pronominal verb of the person.
const char* ReflexivoDePersona(uint8_t persona) {
  switch (persona) {
    case 1: return "me";
    case 2: return "te";
    case 4: return "nos";
    case 5: return "os";
    default: return "se";
  }
}

// The length test comes first so that a text shorter than the prefix never counts as a match.
bool EmpiezaSinMayusculas(const std::string& texto, const char* inicio) {
  const std::size_t n = std::strlen(inicio);
  return texto.size() >= n && CompararInicioConApostrofos(texto.c_str(), inicio,
                                                          static_cast<int32_t>(n)) == 0;
}

// Texts are held in a single-byte encoding where A0 is the no-break space; both kinds of blank end
// a word.
bool EsBlanco(char c) { return c == ' ' || c == '\xA0'; }

// Gives the text's length when there is no blank, so the result can go straight to substr as a cut
// point.
std::size_t FinDePrimeraPalabra(const std::string& texto) {
  std::size_t i = 0;
  while (i < texto.size() && !EsBlanco(texto[i])) ++i;
  return i;
}

// Longer than two characters and its first word ends in "se".
bool PrimeraPalabraEnSe(const std::string& texto) {
  // The bare word "se" is turned down here, while "lavarse bien" passes: its first word ends at 7
  // and characters 5 and 6 are "s" and "e".
  if (texto.size() <= 2) return false;
  const std::size_t fin = FinDePrimeraPalabra(texto);
  return fin >= 2 && (texto[fin - 2] == 's' || texto[fin - 2] == 'S') &&
         (texto[fin - 1] == 'e' || texto[fin - 1] == 'E');
}

// The library routine works on a TTira, so the string is copied into one and the result read back
// over the original. Pluralizar does the same.
void Femenizar(std::string& texto, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
               uint8_t f) {
  TTira t(1, 1);
  t.AssignString(texto);
  FemenizarTira(t, a, b, c, d, e, f);
  texto = TextoDe(t);
}

void Pluralizar(std::string& texto, uint8_t categoria, uint8_t tipo, uint8_t unaMas,
                uint8_t parar, uint8_t articulo, uint8_t consonante) {
  TTira t(1, 1);
  t.AssignString(texto);
  PluralizarTira(0, t, categoria, tipo, unaMas, parar, articulo, consonante);
  texto = TextoDe(t);
}

// What the conjugation of one build passes besides the verb, class and tense.
struct TDatosDeVerbo {
  uint8_t Acento = 0;
  uint8_t Subcategoria = 0;
  uint8_t Genero = 0;
  // Set for a negative imperative alone, which is conjugated differently from an affirmative one.
  uint8_t Negativo = 0;
  uint8_t ConOnes = 0;
  uint8_t Complemento = 0;
  std::string VerboDeNuevo;
  std::array<uint8_t, 4> Atributos{};
};

TFormasConjugadas Conjugar(TArchivosDiccionario* contexto, const std::string& verbo, uint8_t clase,
                           uint8_t tiempo, const TDatosDeVerbo& d) {
  TPeticionDeConjugacion p;
  // The request holds bare pointers into verbo and d.VerboDeNuevo, so both strings must stay alive
  // and unchanged until the call below returns.
  p.Verbo = verbo.c_str();
  p.Clase = clase;
  p.Tiempo = tiempo;
  p.Rasgo7 = d.Acento;
  p.Subcategoria = d.Subcategoria;
  p.Genero = d.Genero;
  p.Negativo = d.Negativo != 0;
  p.ConOnes = d.ConOnes != 0;
  p.ClaseDeComplemento = d.Complemento;
  p.VerboDeNuevo = d.VerboDeNuevo.c_str();
  p.Atributos = d.Atributos;
  // The qualified name selects the two-argument function of the enclosing namespace instead of
  // this wrapper.
  return parlino::Conjugar(contexto, p);
}

// An auxiliary: only the translation's four attribute bytes go with it.
std::string FormaAuxiliar(TArchivosDiccionario* contexto, const char* verbo, uint8_t clase,
                          uint8_t tiempo, uint8_t persona, const std::array<uint8_t, 4>& atributos) {
  TDatosDeVerbo d;
  // Accent, gender, negation and the rest stay at zero, since they describe the main verb and
  // would distort the auxiliary.
  d.Atributos = atributos;
  return FormaDeTabla(Conjugar(contexto, verbo, clase, tiempo, d).Tabla, persona);
}

// The word is committed as 'F' with the sense chosen for it.
bool ConfirmadoComoPronombre(TRegGlobalIng* estado, int32_t i) {
  return estado->LetrasAsignadas[i] == 'F';
}

// The person corrections of a finite verb do not apply to the inverted
// question "are we ..." and to "it ... we/I" orders.
bool SinCorreccionDePersona(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t pos) {
  // Inverted order puts the verb at 0 and its subject at 1. The subject may not have a letter
  // assigned yet, in which case it is enough that it can be a pronoun of subcategory 4.
  if (estado->OrdenInvertido != 0 && pos == 0) {
    const char letra = estado->LetrasAsignadas[1];
    if (letra == 'F' && ObtenerSubcategoriaAcepcion(estado, 1, estado->AcepcionElegida[1]) == 4) {
      return true;
    }
    if ((letra == ' ' || letra == '\0') && PuedeSerCategoria(contexto, estado, 1, 'F', 4)) {
      return true;
    }
  }
  // The verb stands between two committed pronouns: "it" or one of subcategory 4 before it, and
  // one of subcategory below 3 after it.
  if (pos > 0 && ConfirmadoComoPronombre(estado, pos - 1) &&
      ConfirmadoComoPronombre(estado, pos + 1)) {
    const int32_t anterior = estado->AcepcionElegida[pos - 1];
    const bool itOPlural = EsTextoInglesAcepcion(estado, pos - 1, anterior, "it") ||
                           ObtenerSubcategoriaAcepcion(estado, pos - 1, anterior) == 4;
    if (itOPlural && ObtenerSubcategoriaAcepcion(estado, pos + 1, estado->AcepcionElegida[pos + 1]) < 3) {
      return true;
    }
  }
  return false;
}

// Whether the pronoun code names the working person (3 also 7 and 8).
bool NombraPersona(uint8_t codigo, uint8_t persona) {
  return codigo == persona || (persona == 3 && (codigo == 7 || codigo == 8));
}

// The stressed pronoun after a preposition for a clitic.
const char* PronombreTonico(const std::string& clitico) {
  // Each entry starts with a blank because the result is appended directly to a group ending in a
  // preposition. A clitic not in the table, the empty one included, yields an empty text.
  static const std::array<std::pair<const char*, const char*>, 10> kTabla = {{{"me", " m\xED"},
                                                                              {"te", " ti"},
                                                                              {"le", " \xE9l"},
                                                                              {"les", " ellos"},
                                                                              {"la", " ella"},
                                                                              {"las", " ellas"},
                                                                              {"lo", " ello"},
                                                                              {"los", " ellos"},
                                                                              {"nos", " nosotros"},
                                                                              {"os", " vosotros"}}};
  for (const auto& [c, t] : kTabla) {
    if (clitico == c) return t;
  }
  return "";
}

// Finds `palabra` in `texto` from `desde`, at the start or after a blank.
std::size_t BuscarAlInicioDePalabra(const std::string& texto, const char* palabra,
                                    std::size_t desde) {
  // The check on the preceding character keeps "he " from matching inside "noche ", where it is
  // found at 3 but follows a "c". The search then resumes one character further on.
  for (std::size_t p = texto.find(palabra, desde); p != std::string::npos;
       p = texto.find(palabra, p + 1)) {
    if (p == 0 || texto[p - 1] == ' ') return p;
  }
  return std::string::npos;
}

}  // namespace

void ConjugarVerboEnTira(TArchivosDiccionario* contexto, const char* verbo, uint8_t clase,
                         uint8_t tiempo, uint8_t persona, uint8_t atributo1, uint8_t atributo2,
                         uint8_t atributo3, uint8_t atributo4, TTira& salida) {
  // A null verb becomes an empty text, because a std::string cannot be built from a null pointer.
  salida.AssignString(FormaAuxiliar(contexto, verbo == nullptr ? "" : verbo, clase, tiempo,
                                    persona, {atributo1, atributo2, atributo3, atributo4}));
}

// Missing records and those with category 255 are skipped, so the result can be lower than the
// length of the list.
int32_t ContarAcepcionesDeCategoria(TRegGlobalIng* estado, int32_t posicion, char letra) {
  const TColeccion* lista = AcepcionesDePalabra(estado, posicion);
  if (lista == nullptr) return 0;
  int32_t n = 0;
  for (int32_t j = 0; j < lista->Count; ++j) {
    const TRegAcepcion* r = RegistroDeAcepcion(estado, posicion, j);
    if (r != nullptr && r->Categoria != 255 && r->Letra() == letra) ++n;
  }
  return n;
}

bool EsVerboPronominal(TRegGlobalIng* estado, int32_t posicion, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, posicion, acepcion);
  // Judged by the Spanish translation: the sense is pronominal when the first word ends in "se". A
  // missing record counts as not pronominal.
  return r != nullptr && PrimeraPalabraEnSe(TextoDe(r->Traduccion));
}

void InsertarPrefijoEnGrupoVerbal(std::string& grupo, const std::string& prefijo) {
  // A negated auxiliary puts "no" after its own form ("puede no hacer"): the
  // prefix still goes after it, before the main verb.
  std::size_t punto = BuscarAlInicioDePalabra(grupo, "no ", 0);
  // The three searches run in the order of the words in a Spanish group: "no", clitic, form of
  // "haber". In "no se ha hecho" the insertion point goes from 3 to 6 to 9, and the prefix "re"
  // gives "no se ha rehecho".
  punto = punto == std::string::npos ? 0 : punto + 3;
  for (const char* c : {"me ", "te ", "se ", "nos ", "os "}) {
    const std::size_t p = BuscarAlInicioDePalabra(grupo, c, punto);
    if (p != std::string::npos) {
      punto = p + std::strlen(c);
      break;
    }
  }
  for (const char* h : {"he ", "has ", "ha ", "hemos ", "habeis ", "han ", "habr\xE9 ",
                        "habr\xE1s ", "habr\xE1 ", "habremos ", "habreis ", "habr\xE1n ", "hube ",
                        "hubiste ", "hubo ", "hubimos ", "hubisteis ", "hubieron "}) {
    const std::size_t p = BuscarAlInicioDePalabra(grupo, h, punto);
    if (p != std::string::npos) {
      punto = p + std::strlen(h);
      break;
    }
  }
  // An empty group, or one with nothing after the last word skipped, gets no prefix.
  if (punto < grupo.size()) grupo.insert(punto, prefijo);
}

// Turns up to two pronoun codes into clitics. The caller writes segundo before primero, and
// duplicado, which starts with its own blank, at the very end. Codes 7 and 3 without formal
// address give "la", "se" and " a él", as in "se la presentó a él".
void ComponerPronombresDeComplemento(TRegGlobalIng* estado, int32_t posicion, uint8_t codigo1,
                                     uint8_t formal, std::string& duplicado, std::string& segundo,
                                     std::string& primero, uint8_t reflexivo, uint8_t codigo2) {
  duplicado.clear();
  segundo.clear();
  primero.clear();
  // A lone second complement is treated as the first, so primero is the one filled whenever there
  // is a single pronoun.
  if (codigo1 == 0) {
    codigo1 = codigo2;
    codigo2 = 0;
  }
  // All three texts have been cleared by now, so a code of zero or beyond the table leaves them
  // empty.
  if (codigo1 == 0 || codigo1 >= kObjetoSimple.size()) return;
  if (codigo2 >= kObjetoSimple.size()) codigo2 = 0;
  const bool marcaReflexiva = ObtenerMarcaDeCliticoPrimeraAcepcion(estado, posicion) != 0;
  bool usted = false;
  if (formal != 0) {
    // Formal address turns second person into third, 2 into 3 and 5 into 6. This has to happen
    // before the tables are read, and usted is kept for choosing " a usted" below.
    for (uint8_t* c : {&codigo1, &codigo2}) {
      if (*c == 2 || *c == 5) {
        *c = static_cast<uint8_t>(*c + 1);
        usted = true;
      }
    }
  }
  primero = kObjetoSimple[codigo1];
  // Codes 1, 2, 4 and 5 have no plain form and take theirs from the reflexive table. With a
  // reflexive mark, codes 3 and 6 to 9 and code 11 become "se", while code 10 keeps "le".
  if (primero.empty() || marcaReflexiva || reflexivo != 0) {
    if (codigo1 < 7) primero = kObjetoReflexivo[codigo1];
    if (!primero.empty() && (codigo1 == 7 || codigo1 == 8 || codigo1 == 9 || codigo1 == 11)) {
      primero = "se";
    }
  }
  if (codigo2 != 0) {
    segundo = kObjetoSimple[codigo2];
    if (segundo.empty() && codigo2 < 7) segundo = kObjetoReflexivo[codigo2];
  }
  if (!primero.empty() && !segundo.empty()) {
    // A third-person indirect object before any third-person direct one is "se": "se la
    // presentó", "se lo envió", never "la presentó a él" or "les lo envió".
    const bool anteDirectoDeTercera =
        primero == "lo" || primero == "los" || primero == "la" || primero == "las";
    // When the other pronoun is not a third-person direct one the clitic is dropped and the
    // stressed form stands alone: "me" with "le" gives "me presentó a él".
    if (segundo == "le") {
      duplicado = usted ? " a usted" : " a \xE9l";
      segundo = anteDirectoDeTercera ? "se" : "";
    } else if (segundo == "la") {
      duplicado = " a ella";
      segundo = anteDirectoDeTercera ? "se" : "";
    } else if (segundo == "los") {
      duplicado = " a ellos";
      segundo = anteDirectoDeTercera ? "se" : "";
    } else if (segundo == "les" && anteDirectoDeTercera) {
      // Code 11 stands for "ustedes" and for a dative "them" alike: no doubling names either.
      segundo = "se";
    } else if (segundo == "lo") {
      duplicado = " a ello";
      segundo = (primero == "lo" || primero == "les") ? "se" : "";
    }
  } else if (segundo.empty() && (primero == "lo" || primero == "los")) {
    const char letra = estado->LetrasAsignadas[posicion + 3];
    // In "send it to the teacher" the verb is at posicion, "to" at posicion + 2 and the start of
    // the noun group at posicion + 3. The recipient follows in full, and "se" announces it before
    // "lo".
    if (EsTextoInglesAcepcion(estado, posicion + 2, 0, "to") &&
        ContarCategoriasDesde(estado->LetrasAsignadas, 0) > posicion + 3 &&
        (letra == 'I' || letra == 'A' || letra == 'H')) {
      segundo = "se";
    }
  }
}

// Appends the verb to destino with the "se" of its first word replaced by the reflexive of the
// person: "lavarse" with person 1 loses two letters and becomes "lavarme". A text that is not
// pronominal is appended as it is, unless forzar is set.
void AgregarInfinitivoConReflexivo(std::string& destino, const std::string& verbo, uint8_t persona,
                                   uint8_t categoria, uint8_t acento, uint8_t forzar,
                                   uint8_t tiempo, uint8_t atributo2, uint8_t genero) {
  std::string texto = verbo;
  std::size_t fin = FinDePrimeraPalabra(texto);
  // With this attribute the words after the first one are inflected too. They are made feminine
  // before plural, since the plural has to be built on the feminine form.
  if (atributo2 == 5 && fin < texto.size()) {
    std::string resto = texto.substr(fin + 1);
    if (genero == 2) Femenizar(resto, 0, 0, categoria, 5, 1, 0);
    if (persona > 3) Pluralizar(resto, 0, 0, 5, 1, 0, 0);
    texto = texto.substr(0, fin + 1) + resto;
    fin = FinDePrimeraPalabra(texto);
  }
  if (forzar != 0 || (PrimeraPalabraEnSe(texto) && persona >= 1 && persona <= 6)) {
    // A forced text is a gerund whose "se" is already gone, so its first word is kept whole;
    // cutting two letters would damage the form.
    std::string palabra = texto.substr(0, forzar != 0 ? fin : fin - 2);
    // When the tense passed in is the gerund, no pronoun is joined here.
    if (tiempo != tiempo::kGerundio) {
      UnirEncliticos(palabra, std::string::npos, ReflexivoDePersona(persona), "", acento);
    }
    destino += palabra;
    destino += texto.substr(fin);
  } else {
    destino += texto;
  }
}

// Joins the clitics to the verb inside forma, using the translation to tell how long the verb is
// and what ending it has. pronombre1 goes nearest to the verb.
void UnirEncliticosATraduccion(const std::string& traduccion, uint8_t acento, std::string& forma,
                               const std::string& pronombre1, const std::string& pronombre2) {
  const std::size_t finTraduccion = FinDePrimeraPalabra(traduccion);
  const std::string primera = traduccion.substr(0, finTraduccion);
  const bool iarUar =
      primera.size() >= 4 && (primera.compare(primera.size() - 3, 3, "iar") == 0 ||
                              primera.compare(primera.size() - 3, 3, "uar") == 0);
  if (iarUar) {
    // A form such as "envía" already has its written accent, so the pronouns are simply added and
    // it stays "envíalo". Without such an accent the joining routine decides.
    if (acento != 0 && (forma.find('\xED') != std::string::npos ||
                        forma.find('\xFA') != std::string::npos)) {
      forma += pronombre1;
      forma += pronombre2;
    } else {
      UnirEncliticos(forma, std::string::npos, pronombre1, pronombre2, acento);
    }
    return;
  }
  if (finTraduccion >= traduccion.size()) {
    UnirEncliticos(forma, std::string::npos, pronombre1, pronombre2, acento);
    return;
  }
  std::size_t corte = FinDePrimeraPalabra(forma);
  const bool gerundio = corte >= 3 && forma.compare(corte - 3, 3, "ndo") == 0;
  // An infinitive is as long as the first word of the translation, but a gerund is longer. For
  // "dar cuenta" a cut at 3 would split "dando", so there the form's own blank at 5 is used. The
  // lower bound covers a form shorter than that word.
  if (!gerundio) corte = std::min(finTraduccion, forma.size());
  std::string palabra = forma.substr(0, corte);
  UnirEncliticos(palabra, std::string::npos, pronombre1, pronombre2, acento);
  forma = palabra + forma.substr(corte);
}

// Works on sense acepcion of the word at pos and leaves the finished group in salida. A position
// or sense out of range is reported, and salida stays empty.
void FlexionarGrupoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t pos,
                          int32_t acepcion, TTira& salida, uint8_t formal) {
  salida.AssignPChar("");
  if (pos < 0 || pos >= ContarPalabrasDeOracion(estado)) {
    InformarErrorInterno(pos, "Palabra fuera de rango");
    return;
  }
  TAcepcion* objeto = AcepcionDePalabra(estado, pos, acepcion);
  if (objeto == nullptr) {
    InformarErrorInterno(pos, "Acepci\xF3n fuera de rango");
    return;
  }
  TRegAcepcion r;
  objeto->Leer(r);
  const std::string traduccion = TextoDe(r.Traduccion);

  const int32_t siguiente = ObtenerPosicionSiguienteEnUnidades(estado, pos, acepcion);
  // The translation was replaced and its English words are not adjacent. Further down this lets
  // the pronouns join the verb even if the group ends in a preposition.
  const bool multipalabraCambiada =
      std::strcmp(TextoDe(r.TraduccionGuardada), traduccion.c_str()) != 0 &&
      ObtenerPalabrasExtraAcepcion(estado, pos, acepcion) > 0 && siguiente != 255 &&
      siguiente > pos + 1;

  // The value 255 means that no tense is forced and the one in the record applies.
  uint8_t tiempoVerbal = estado->TiempoForzado[pos] != 255 ? estado->TiempoForzado[pos] : r.Tiempo;
  if (tiempoVerbal == tiempo::kParticipio && r.ParticipioComoImperfecto != 0) {
    tiempoVerbal = tiempo::kPreterito;
  }

  uint8_t persona = (r.Persona == 0 || r.Persona > 6) ? 3 : r.Persona;
  // Participle and gerund have a single form, read from entry 1 of the conjugation table.
  if (tiempoVerbal == tiempo::kParticipio || tiempoVerbal == tiempo::kGerundio) persona = 1;
  const uint8_t genero = r.Genero;
  const uint8_t numero = r.Numero;
  // This has to come before the formal step: an imperative of person 2 addressed to several
  // becomes 5 here and, if formal, 6 on the next line.
  if (tiempoVerbal == tiempo::kImperativo && persona == 2 && estado->AutorSingular == 0) persona = 5;
  if (formal != 0 && (persona == 2 || persona == 5)) ++persona;
  // Subcategory 3 allows third person alone: 1 and 2 become 3, while 4 and 5 become 6, so the
  // number is kept.
  if (r.Subcategoria == 3 && persona != 3 && persona != 6) persona = persona < 3 ? 3 : 6;
  // "La gente ... hace": the form agrees with the Spanish subject noun.
  const bool numeroEspanol = r.NumeroDeSujetoEspanol != 0 && (persona == 3 || persona == 6);
  if (numeroEspanol) persona = r.NumeroDeSujetoEspanol == 2 ? 6 : 3;

  // The value 255 means undecided and is settled here: 2 leads to a form of "ser" followed by the
  // infinitive, 1 to "estar" with the gerund.
  uint8_t progresivo = ObtenerOpcionDeBePrimeraAcepcion(estado, pos);
  if (progresivo == 255) {
    if (r.CodigoDeConstruccion == 200) {
      progresivo = 2;
    } else if (r.Tiempo > 9 && r.MarcaDeVerbo != 0 && !EmpiezaSinMayusculas(traduccion, "ser ")) {
      progresivo = 1;
      PonerOpcionProgresivoPrimeraAcepcion(estado, pos, 1);
      // The copy read earlier is written back at the end. When it is the first sense it must carry
      // the option too, or writing it back would undo the line above.
      if (acepcion == 0) r.OpcionDeBe = 1;
    }
  }

  TDatosDeVerbo datos;
  datos.Acento = r.AtributoTraduccion7;
  datos.Subcategoria = r.Subcategoria;
  datos.Genero = genero;
  datos.ConOnes = AcepcionContieneOnes(r.TextoIngles) ? 1 : 0;
  datos.Complemento = r.ClaseDeComplemento1;
  // Taken from the saved translation, which may differ from the one being conjugated.
  datos.VerboDeNuevo = TextoDe(r.TraduccionGuardada);
  datos.Atributos = {r.AtributoTraduccion1, r.AtributoTraduccion2, r.AtributoTraduccion3,
                     r.AtributoTraduccion4};
  const uint8_t clase = r.NumeroTraduccion;
  // The participle comes out invariable: after haber it never agrees ("ella
  // podría haber salido"), and the passive makes it agree itself.
  auto participio = [&]() {
    TDatosDeVerbo invariable = datos;
    invariable.Genero = 0;
    return FormaDeTabla(Conjugar(contexto, traduccion, clase, tiempo::kParticipio, invariable).Tabla, 1);
  };
  // A participle agrees with the chosen sense of word `w`.
  auto concordarParticipio = [&](std::string& texto, int32_t w) {
    const int32_t j = estado->AcepcionElegida[w];
    if (ObtenerGeneroAcepcion(estado, w, j) == 2) Femenizar(texto, 0, 1, 255, 0, 0, 0);
    if (ObtenerNumeroAcepcion(estado, w, j) == 2) Pluralizar(texto, 0, 0, 0, 0, 1, 0);
  };

  std::string grupo;
  std::string formaSer;
  // A working copy that is reduced to the bare auxiliary number below; later tests that need the
  // full code read it from the record.
  uint8_t c = r.CodigoDeConstruccion;
  // A have-group with an adverb inside ("has already gone") is still a finite
  // compound tense: conjugated like "has gone", never a bare "haber ido".
  const bool compuestoConAdverbio = c >= 50 && c <= 59 && r.Tiempo != tiempo::kGerundio &&
                                    tiempoVerbal > tiempo::kTiempoCompuesto &&
                                    tiempoVerbal < tiempo::kParticipio;
  // Code 200 gets here only with a stored option of 0, since an undecided one was set to 2 above.
  // Code 128 counts as simple unless the word's lexical letter is still open.
  const bool caminoSimple =
      (c == 0 || c == 100 || c == 101 || c == 102 || c == 200 || compuestoConAdverbio ||
       (c == 128 && estado->LetraLexica[pos] != kLetraAbierta)) &&
      (progresivo == 0 || progresivo == 255);

  // A group built of an auxiliary and the verb ends in the verb's own form.
  bool verboAlFinal = false;
  if (caminoSimple) {
    if (tiempoVerbal == tiempo::kInfinitivo || traduccion.empty()) {
      // The reflexive depends on person and number together: person 1 in the plural becomes 4, so
      // "lavarse" ends up as "lavarnos".
      if (numero == 2 && persona >= 1 && persona <= 3) persona = static_cast<uint8_t>(persona + 3);
      AgregarInfinitivoConReflexivo(grupo, traduccion, persona, r.Categoria, datos.Acento, 0,
                                    r.Tiempo, r.AtributoTraduccion2, genero);
    } else {
      datos.Negativo = (tiempoVerbal == tiempo::kImperativo && r.ModoDePersona == 1) ? 1 : 0;
      const TFormasConjugadas formas = Conjugar(contexto, traduccion, clase, tiempoVerbal, datos);
      // The corrections serve this text only: the record written back at the
      // end keeps the person the rules stored.
      if (!numeroEspanol && !SinCorreccionDePersona(contexto, estado, pos)) {
        // "There were" becomes "había", not "habían", because existential "haber" stays in the
        // singular. For "are" and "were" the person is raised to its plural instead.
        if (tiempoVerbal > 1 && persona == 6 && traduccion == "haber" &&
            EsTextoInglesAcepcion(estado, pos, acepcion, "be")) {
          persona = 3;
        } else if (r.Numero != 0 && formal == 0 && tiempoVerbal == tiempo::kPresente) {
          const std::string token = TextoDelPrimerToken(estado, pos);
          if (IgualesSinMayusculas(token.c_str(), "are") ||
              IgualesSinMayusculas(token.c_str(), "were")) {
            if (persona == 1) persona = 4;
            if (persona == 3) persona = 6;
          }
        }
      }
      if (tiempoVerbal == tiempo::kGerundio) {
        const std::string gerundio = FormaDeTabla(formas.Tabla, 1);
        if (r.AtributoTraduccion2 == 5 || PrimeraPalabraEnSe(traduccion)) {
          // The person comes from the record because the local one was set to 1 for reading the
          // table, which says nothing about the subject.
          AgregarInfinitivoConReflexivo(grupo, gerundio, r.Persona, r.Categoria, datos.Acento, 1,
                                        r.Tiempo, r.AtributoTraduccion2, r.Genero);
        } else {
          grupo = gerundio;
        }
      } else {
        grupo = FormaDeTabla(formas.Tabla, persona);
      }
      // The negative is removed here because "no " is put in front of the finished text later on;
      // keeping both would double it.
      if (tiempoVerbal == tiempo::kImperativo && r.ModoDePersona == 1 &&
          grupo.compare(0, 3, "no ") == 0) {
        grupo.erase(0, 3);
      }
      if (tiempoVerbal == tiempo::kParticipio) {
        // After "be" the participle agrees with the sense chosen for that word, otherwise with
        // that of the verb's own word.
        const int32_t w = pos > 0 && EsTextoInglesAcepcion(estado, pos - 1, 0, "be") ? pos - 1 : pos;
        concordarParticipio(grupo, w);
      }
    }
  } else {
    const bool negarAuxiliar = r.NegarAuxiliar != 0;
    bool haberCompuesto = false, haberGerundio = false, infinitivoTrasAuxiliar = false,
         auxiliarSolo = false, loMasAuxiliar = false;
    // The range of the code gives the shape of the group and the rest gives the auxiliary: 25
    // becomes 5 with haberCompuesto set, a form of "poder" followed by "haber" and the participle.
    // Codes 50 to 59 have no other auxiliary.
    if (c >= 20 && c <= 29) {
      haberCompuesto = true;
      c = static_cast<uint8_t>(c - 20);
    } else if (c >= 50 && c <= 59) {
      (r.Tiempo == tiempo::kGerundio || progresivo == 1 ? haberGerundio : haberCompuesto) = true;
      c = 0;
    } else if (c >= 41 && c <= 49) {
      infinitivoTrasAuxiliar = true;
      c = static_cast<uint8_t>(c - 40);
    } else if (c >= 101 && c <= 109) {
      auxiliarSolo = true;
      c = static_cast<uint8_t>(c - 100);
    } else if (c >= 121 && c <= 129) {
      loMasAuxiliar = true;
      c = static_cast<uint8_t>(c - 120);
    }
    const char* auxiliar = nullptr;
    uint8_t claseAuxiliar = 0;
    uint8_t tiempoAuxiliar = tiempoVerbal;
    // Cases 3 and 4 change tiempoVerbal itself, so the choice between finite and non-finite
    // placement further down sees the new tense. The other cases alter the auxiliary's tense at
    // most.
    switch (c) {
      case 1:
      case 2:
        auxiliar = c == 1 ? "poder" : "deber";
        claseAuxiliar = c == 1 ? 37 : 0;
        if (tiempoAuxiliar == 0) tiempoAuxiliar = 1;
        break;
      case 3:
        auxiliar = "deber";
        tiempoVerbal = tiempoVerbal == 6 ? 8 : 5;
        tiempoAuxiliar = tiempoVerbal;
        break;
      case 4:
        auxiliar = "poder";
        claseAuxiliar = 37;
        if (tiempoVerbal == 0) tiempoVerbal = 1;
        tiempoAuxiliar = tiempoVerbal == 10 ? 3 : tiempoVerbal == 7 ? 7 : 1;
        break;
      case 5:
        auxiliar = "poder";
        claseAuxiliar = 37;
        tiempoAuxiliar = tiempoVerbal == 6 ? 8 : tiempoVerbal == 3 ? 5 : 3;
        break;
      case 6:
        auxiliar = "poder";
        claseAuxiliar = 37;
        tiempoAuxiliar = tiempoVerbal == 6 ? 8 : 5;
        break;
      case 7:
        auxiliar = "ser";
        claseAuxiliar = 25;
        break;
      case 8:
      case 9:
        auxiliar = "hacer";
        claseAuxiliar = 29;
        tiempoAuxiliar = c == 8 ? 4 : (tiempoVerbal == 6 ? 8 : 5);
        break;
      default:
        break;
    }
    const std::string formaAuxiliar =
        auxiliar == nullptr ? std::string()
                            : FormaAuxiliar(contexto, auxiliar, claseAuxiliar, tiempoAuxiliar,
                                            persona, datos.Atributos);
    // With no auxiliary number the group stays empty, and the branches below supply its first
    // word.
    if (c != 0 && c != 200) {
      grupo = formaAuxiliar;
      if (negarAuxiliar) grupo += " no";
      if (c == 7) {
        std::string p = participio();
        // In this passive the participle agrees with the sense chosen for the verb's own word,
        // whereas after "haber" it is left invariable.
        concordarParticipio(p, pos);
        grupo += " " + p;
      }
    }
    if (haberCompuesto) {
      grupo += c == 0 ? "haber" : " haber";
      // The reflexive attaches to "haber" because a participle takes no enclitic: "haberme ido".
      if (EsVerboPronominal(estado, pos, acepcion)) grupo += ReflexivoDePersona(persona);
      grupo += " " + participio();
    } else if (haberGerundio) {
      TDatosDeVerbo d;
      d.Atributos = datos.Atributos;
      grupo = FormaDeTabla(Conjugar(contexto, "haber", clase, tiempo::kGerundio, d).Tabla, 1);
      if (EsVerboPronominal(estado, pos, acepcion)) grupo += ReflexivoDePersona(persona);
      grupo += " " + participio();
    } else if (progresivo == 2) {
      // Kept apart from the group so that pronouns are joined to the infinitive; the form of "ser"
      // is written in front at the end.
      formaSer = FormaAuxiliar(contexto, "ser", 25, tiempoVerbal, persona, datos.Atributos);
      grupo.clear();
      // The words after the verb are inflected in this case, and the person tells them whether to
      // be plural.
      if (r.AtributoTraduccion2 == 5) persona = r.Numero == 2 ? 6 : 3;
      AgregarInfinitivoConReflexivo(grupo, traduccion, persona, r.Categoria, datos.Acento, 0,
                                    r.Tiempo, r.AtributoTraduccion2, genero);
    } else if (progresivo == 1) {
      // After another auxiliary "estar" remains an infinitive, as in "puede estar haciendo";
      // otherwise it carries tense and person itself, as in "está haciendo".
      std::string estar = "estar";
      if (c != 0 && c != 255 && c != 200) {
        grupo += " ";
      } else {
        estar = FormaAuxiliar(contexto, "estar", 28, tiempoVerbal, persona, datos.Atributos);
        if (EmpiezaSinMayusculas(traduccion, "no ")) grupo = "no " + grupo;
      }
      grupo += estar + " ";
      const std::string gerundio =
          FormaDeTabla(Conjugar(contexto, traduccion, clase, tiempo::kGerundio, datos).Tabla, 1);
      if (PrimeraPalabraEnSe(traduccion)) {
        AgregarInfinitivoConReflexivo(grupo, gerundio, persona, r.Categoria, datos.Acento, 1,
                                      r.Tiempo, r.AtributoTraduccion2, genero);
      } else {
        grupo += gerundio;
      }
    } else if (loMasAuxiliar) {
      // The main verb is not repeated here: "lo" stands for it, unless the record asks for it to
      // be left out.
      grupo = (r.OmitirLo != 0 ? "" : "lo ") + formaAuxiliar;
    } else if (infinitivoTrasAuxiliar || (!auxiliarSolo && c != 7)) {
      if (!grupo.empty()) grupo += " ";
      AgregarInfinitivoConReflexivo(grupo, traduccion, persona, r.Categoria, datos.Acento, 0,
                                    r.Tiempo, r.AtributoTraduccion2, genero);
    }
    verboAlFinal = !auxiliarSolo && !loMasAuxiliar;
  }

  // The prefix has to go in before the object pronouns, while the last word of an auxiliary group
  // is still the bare verb. A group from the simple path is passed whole, and the insertion
  // routine skips "no", the clitic and "haber".
  const uint8_t prefijo = r.OpcionDeFlexion4;
  if (prefijo != 0) {
    TTira textoPrefijo(1, 1);
    ObtenerPrefijoEspanol(prefijo, r.Categoria, textoPrefijo);
    // The prefix belongs to the verb, not to an auxiliary before it: "can
    // rewrite" is "puede reescribir", not "repuede escribir".
    const std::size_t blanco = verboAlFinal ? grupo.rfind(' ') : std::string::npos;
    const std::size_t inicio = blanco == std::string::npos ? 0 : blanco + 1;
    std::string verbo = grupo.substr(inicio);
    InsertarPrefijoEnGrupoVerbal(verbo, TextoDe(textoPrefijo));
    grupo.replace(inicio, std::string::npos, verbo);
  }

  std::string duplicado, segundo, primero;
  ComponerPronombresDeComplemento(estado, pos, r.ClaseDeComplemento1, formal, duplicado, segundo,
                                  primero, r.ComplementoReflexivo, r.ClaseDeComplemento2);

  std::string texto;
  // A negated person or a translation that itself begins with "no " leads to the negative. An
  // empty group is left without it.
  if (!grupo.empty() && (r.ModoDePersona == 1 || (r.CodigoDeConstruccion == 0 &&
                                                  EmpiezaSinMayusculas(traduccion, "no ")))) {
    texto = "no ";
  }
  // Decides the side of the pronouns. An affirmative imperative takes them at the end, as in
  // "dámelo", a negative one in front, as in "no me lo des".
  const bool noFinito = tiempoVerbal == tiempo::kInfinitivo || progresivo == 2 ||
                        (tiempoVerbal == tiempo::kImperativo && r.ModoDePersona != 1) ||
                        tiempoVerbal >= tiempo::kParticipio;
  if (noFinito) {
    std::string primeraPalabra, resto;
    const bool terminaEnPreposicion = DividirTraduccionEnVerboYResto(grupo, primeraPalabra, resto);
    if (progresivo == 2) texto += formaSer + " ";
    if (!terminaEnPreposicion || multipalabraCambiada) {
      if (!primero.empty() || !segundo.empty()) {
        if (segundo.empty()) {
          UnirEncliticosATraduccion(traduccion, datos.Acento, primeraPalabra, primero, "");
        } else {
          // Of two pronouns segundo comes first, which gives "dárselo" from "se" and "lo".
          UnirEncliticosATraduccion(traduccion, datos.Acento, primeraPalabra, segundo, primero);
        }
      }
      texto += primeraPalabra + resto;
    } else {
      texto += grupo;
      // A group ending in a preposition cannot take a clitic, so "pensar en" with "lo" becomes
      // "pensar en ello".
      texto += PronombreTonico(primero);
    }
  } else {
    // The pronoun routine received the codes by value, so its swap and its formal shift are
    // repeated here; without them the codes would not match the texts in primero and segundo.
    uint8_t c1 = r.ClaseDeComplemento1, c2 = r.ClaseDeComplemento2;
    if (c1 == 0) std::swap(c1, c2);
    if (formal != 0) {
      if (c1 == 2 || c1 == 5) ++c1;
      if (c2 == 2 || c2 == 5) ++c2;
    }
    std::size_t encontrado = std::string::npos;
    std::size_t largo = 0;
    if (EsVerboPronominal(estado, pos, acepcion)) {
      for (const char* p : {"me ", "te ", "se ", "nos ", "os ", "los ", "las "}) {
        encontrado = grupo.find(p);
        if (encontrado != std::string::npos) {
          largo = std::strlen(p);
          break;
        }
      }
    }
    if (encontrado != std::string::npos) {
      // The verb's own clitic stays only if neither complement names another person. With person
      // 3, "se lava" and code 8 remain "se lava", because that code counts as the same person;
      // code 1 replaces the clitic and gives "me lava".
      const bool nombra1 = primero.empty() || NombraPersona(c1, persona);
      const bool nombra2 = segundo.empty() || NombraPersona(c2, persona);
      if (nombra1 && nombra2) texto += grupo.substr(0, encontrado + largo);
      if (!segundo.empty() && !NombraPersona(c2, persona)) texto += segundo + " ";
      if (!primero.empty() && !NombraPersona(c1, persona)) texto += primero + " ";
      texto += grupo.substr(encontrado + largo);
    } else {
      // In front of a finite verb the order is again segundo, then primero: "se la presentó".
      if (!segundo.empty()) texto += segundo + " ";
      if (!primero.empty()) texto += primero + " ";
      texto += grupo;
    }
  }
  texto += duplicado;
  salida.AssignString(texto);
  // The person and tense worked out above are local and are not stored; what is written back is
  // the record as read, plus the progressive option if it was set.
  objeto->Escribir(r);
}

}  // namespace parlino
