/*
 * Builds the readings a Spanish word can have in a sentence, and copies, saves, restores and
 * searches them. ConstruirLecturas sorts dictionary records by level, loads a translation for a
 * record, filters it by its clitics and verb class, fills a holder from both records and appends
 * it to a collection. Holders come from CrearLectura and go back through LiberarLectura to a
 * per-thread reserve, so a released pointer may soon be another reading. Derived readings start
 * from an existing holder through CrearLecturaComo or CrearLecturaDerivada, which differ in what
 * they carry over. GuardarRasgosOriginalesDeLectura must have run on a reading before
 * RestaurarRasgosOriginalesDeLecturas touches it, since the restore overwrites live values with
 * the saved ones.
 */
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

#include <cctype>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "common/BloqueReutilizable.h"
#include "common/DLLList.h"
#include "common/ReservaPorHilo.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"

namespace parlino {
namespace {

bool IgualSinMayusculas(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

// Tenses whose first and third persons singular share one form.
bool TiempoDePersonaCompartida(uint8_t tiempo) {
  switch (tiempo) {
    case 2: case 5: case 6: case 7: case 8: case 11:
    case 14: case 15: case 16: case 17: case 18: case 19:
      return true;
    default:
      return false;
  }
}

// Codes 1 to 5 and 11 can form a pair of clitics; code 9, which the verb-class test also admits,
// cannot.
bool EsCliticoPersonal(uint8_t codigo) { return (codigo >= 1 && codigo <= 5) || codigo == 11; }
// Code 11 becomes 6 so that both halves of a pair lie between 1 and 6, the range used for
// grammatical persons, and can be compared with one.
uint8_t PersonaDeClitico(uint8_t codigo) { return codigo == 11 ? 6 : codigo; }

bool EsEstarOLucir(const char* palabra) {
  return IgualSinMayusculas(palabra, "estar") || IgualSinMayusculas(palabra, "lucir");
}

// "be ... ed" or "be ... said": a passive translation.
bool EsTraduccionPasiva(const char* ingles) {
  const std::size_t n = std::strlen(ingles);
  auto termina = [&](const char* fin) {
    // The length test comes first, since an ending longer than the text would move the pointer
    // before its start. For "be said", n is 7 and m is 4, so the comparison starts at index 3.
    const std::size_t m = std::strlen(fin);
    return n >= m && CompararConApostrofos(ingles + n - m, fin) == 0;
  };
  return CompararInicioConApostrofos(ingles, "be ", 3) == 0 && (termina("ed") || termina("said"));
}

bool Bit5(uint8_t indicadores) { return (indicadores & 0x20) != 0; }

// The verb-class test of the construction.
bool PasaPruebaDeClaseVerbal(const TRegistroPalabra& w, bool se, bool clitico50, uint8_t par) {
  // The caller has already reduced the coded clitic in w.Flexion[2] and set se and clitico50 from
  // it; with the raw code the range tests on c1 below would fail.
  const bool pronominal = EsEncabezadoPronominal(w.Palabra);
  const uint8_t clase = w.Rasgo2;
  // Class 12 needs a "se", or else a clitic pair together with a pronominal headword.
  if (clase == 12 && !se && !(par != 0 && pronominal)) return false;
  if (se && clase == 7) return false;
  if (clase == 8 && !se && Bit5(w.Indicadores)) return false;
  // What follows concerns class 2 alone, which must bring exactly one clitic of its own. Tense 2,
  // person 3, first clitic 1 and second clitic 0 passes when there is no pair and the headword is
  // not pronominal; the same record in person 1 fails.
  if (clase != 2) return true;
  const uint8_t tiempo = w.Flexion[0];
  const uint8_t persona = w.Flexion[1];
  const uint8_t c1 = w.Flexion[2];
  if (tiempo == 9) return false;
  const bool personaAdmitida = persona == 3 || persona == 6 || (tiempo == 0 && persona == 0);
  const bool cliticoAdmitido = (c1 >= 1 && c1 <= 5) || c1 == 9 || c1 == 11;
  return personaAdmitida && cliticoAdmitido && par == 0 && w.Flexion[3] == 0 && !clitico50 &&
         !pronominal;
}

// Conjugates the reading's English verb in tense 20 and returns the participle, or entry 1 of the
// table of forms when the participle field is empty.
std::string ParticipioIngles(TArchivosDiccionario* contexto, const TLecturaEsp& lectura) {
  TPeticionDeConjugacionInglesa p;
  p.Verbo = TextoDe(lectura.FormaInglesa);
  p.Posicion = lectura.PosicionInglesa;
  p.Tiempo = 20;
  // TomarCamposDeRegistros keeps this value as a signed 16-bit number; the cast gives back the
  // unsigned bits of the record.
  p.RasgoIngles1 = static_cast<uint16_t>(lectura.ConjugacionInglesa);
  p.RasgoIngles3 = lectura.IrregularidadInglesa;
  TFormasConjugadas formas = ConjugarIngles(contexto, p);
  if (!formas.Participio.empty()) return formas.Participio;
  return FormaDeTabla(formas.Tabla, 1);
}

}  // namespace

// ---------------------------------------------------------------------------

bool LeerTraduccionDeRegistro(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                    int32_t posicionDeTraduccion, const TRegistroPalabra& w,
                    TRegistroPalabra& v) {
  // A position of -1 means that no particular translation was asked for, so the first one of the
  // Spanish record is taken, with the user's preference from estado or 0 when there is no state.
  if (posicionDeTraduccion == -1) {
    return SacarPrimeraTraduccionDePosicion(contexto, w.Posicion,
                                            estado == nullptr ? 0 : estado->TraduccionesDeUsuarioPrimero, v);
  }
  v = TRegistroPalabra();
  TRegistroPalabra* leido = &v;
  if (contexto != nullptr && DictionaryLibrary.LeerPosicion != nullptr &&
      DictionaryLibrary.LeerPosicion(contexto, true, posicionDeTraduccion, &leido)) {
    return true;
  }
  // Whatever the failed read wrote is wiped, so the caller gets an empty record along with false.
  v = TRegistroPalabra();
  return false;
}

namespace {

// Holders freed on this thread, kept whole with the blocks of their texts
// for the next CrearLectura: each sentence makes and drops hundreds of
// readings (the lexical pass, the expression and verb-group searches, the
// re-typed copies), and a new one would cost the allocator a holder and a
// block per text. A kept holder is given a new one's value by assignment,
// so it reads exactly as a new one.
using ReservaDeLecturas = ReservaPorHilo<TLecturaEsp, 512, Guarda::Objeto>;

// What a kept holder is reset to: a holder as built.
const TLecturaEsp& LecturaNueva() {
  // Built once and then used purely as the source of the assignment in CrearLectura.
  static const TLecturaEsp nueva{};
  return nueva;
}

}  // namespace

// Gives a holder with fresh values, from the reserve if it has one and otherwise from the heap.
// Callers must test for null, which is what a failed allocation of a new holder returns.
TLecturaEsp* CrearLectura() {
  if (!ReservaDeLecturas::Vacia()) {
    // Once taken out, the holder belongs to this function alone, so it has to be deleted if the
    // reset throws, or it would leak.
    TLecturaEsp* l = ReservaDeLecturas::Sacar();
    try {
      *l = LecturaNueva();
    } catch (...) {
      // A text that outgrew the short blocks needs a new one, and failed
      // as a new holder's text would have.
      delete l;
      throw;
    }
    return l;
  }
  return new (std::nothrow) TLecturaEsp();
}

// Accepts null. The holder is not reset here: that waits until CrearLectura takes it out again.
// Nothing may still point to it, a collection included, once it is given back.
void LiberarLectura(TLecturaEsp* lectura) {
  if (lectura == nullptr) return;
  ReservaDeLecturas::Devolver(lectura);
}

// Releases the holders and then empties the list, so that no released pointer stays in it. The
// collection object itself remains usable.
void LiberarLecturasDeColeccion(TColeccion* lecturas) {
  if (lecturas == nullptr) return;
  for (int32_t i = 0; i < lecturas->Count; ++i) LiberarLectura(LecturaDeColeccion(lecturas, i));
  lecturas->Vaciar();
}

// With a null source, copia keeps the value it had.
void CopiarLectura(const TLecturaEsp* contenedor, TLecturaEsp& copia) {
  if (contenedor != nullptr) copia = *contenedor;
}

void GuardarLectura(TLecturaEsp* contenedor, const TLecturaEsp& copia) {
  if (contenedor != nullptr && contenedor != &copia) *contenedor = copia;
}

bool EsEncabezadoPronominal(const char* palabra) {
  if (palabra == nullptr) return false;
  // The first word alone is tested, so a multiword headword counts as well: "lavarse las manos"
  // stops at n = 7 and finds "s" and "e" at 5 and 6. The minimum of three letters keeps a bare
  // "se" out.
  std::size_t n = 0;
  while (palabra[n] != '\0' && palabra[n] != ' ') ++n;
  return n >= 3 && std::tolower(static_cast<unsigned char>(palabra[n - 2])) == 's' &&
         std::tolower(static_cast<unsigned char>(palabra[n - 1])) == 'e';
}

bool SacarPrimeraTraduccionDePosicion(TArchivosDiccionario* contexto, int32_t posicionEspanola,
                                      uint8_t agregadasPrimero, TRegistroPalabra& registro) {
  return SacarPrimeraTraduccion(contexto, 0, posicionEspanola, 0, registro, 0, agregadasPrimero);
}

// Sorts in place, lowest level first.
void OrdenarRegistrosPorNivel(std::vector<TRegistroPalabra>& registros) {
  // Moving the first smallest record forward (never swapping) keeps records
  // of one level in their dictionary order.
  for (std::size_t i = 0; i < registros.size(); ++i) {
    std::size_t menor = i;
    for (std::size_t j = i + 1; j < registros.size(); ++j) {
      // The strict comparison picks the earliest of equal levels. Levels 3, 1, 1 become 1, 3, 1
      // after the first step and 1, 1, 3 after the second, with the two 1s still in their first
      // order.
      if (registros[j].Nivel < registros[menor].Nivel) menor = j;
    }
    if (menor != i) {
      // Copied before the erase, which shifts the later records over this slot and would leave a
      // reference naming another record.
      const TRegistroPalabra movido = registros[menor];
      registros.erase(registros.begin() + static_cast<std::ptrdiff_t>(menor));
      registros.insert(registros.begin() + static_cast<std::ptrdiff_t>(i), movido);
    }
  }
}

void LeerCombinaciones(TArchivosDiccionario* contexto, TLecturaEsp& lectura) {
  if (contexto == nullptr || DictionaryLibrary.ObtenerCombosDePalabra == nullptr) return;
  // Sixteen bytes of list and a closing zero. The zero fill makes both lists empty if the call
  // writes nothing.
  char lista1[17] = {};
  char lista2[17] = {};
  bool dato1 = true;
  bool dato2 = false;
  DictionaryLibrary.ObtenerCombosDePalabra(contexto, lectura.EnlaceDeCombinaciones, lista1, lista2,
                                           &dato1, &dato2);
  // Copies up to the first zero byte or 16 bytes, whichever comes first, so a full list needs no
  // terminator.
  auto copiar = [](const char* lista, std::vector<uint8_t>& destino) {
    destino.assign(reinterpret_cast<const uint8_t*>(lista),
                   reinterpret_cast<const uint8_t*>(lista) + ::strnlen(lista, 16));
  };
  copiar(lista1, lectura.Combinacion1);
  copiar(lista2, lectura.Combinacion2);
  lectura.DatoDeCombinacion1 = dato1 ? 1 : 0;
  lectura.DatoDeCombinacion2 = dato2 ? 1 : 0;
}

// Fills the holder from the pair of records: w gives the Spanish side and v the English side.
// Tense, person, clitics and the data of the verb group are left to the caller.
void TomarCamposDeRegistros(TLecturaEsp& l, const TRegistroPalabra& w, const TRegistroPalabra& v) {
  l.FormaEspanola.AssignPChar(w.Palabra);
  l.FormaInglesa.AssignPChar(v.Palabra);
  l.PosicionEspanola = w.Posicion;
  // A translation without a position is stored as -1, the same value an engine-made reading gets.
  l.PosicionInglesa = v.Posicion != 0 ? v.Posicion : -1;
  l.EnlaceDeCombinaciones = w.Combinaciones;
  l.ParteDeOracion = w.ParteDeLaOracion;
  l.ParteDeOracionOriginal = w.ParteDeLaOracion;
  l.Nivel = w.Nivel;
  // These two verbs get subcategory 11 whatever their record says. Code that still looks at
  // w.Subcategoria sees the dictionary's value and has to test the word itself.
  l.Subcategoria = EsEstarOLucir(w.Palabra) ? 11 : w.Subcategoria;
  l.NumeroDeTraduccion = v.NumeroIngles;
  l.RasgoDeSubcategoria = w.RasgoDeSubcategoria;
  l.Genero = w.Genero;
  l.ClaseDeTraduccion = v.RasgoIngles2;
  l.PrimerRasgo = w.Rasgo1;
  l.SegundoRasgo = w.Rasgo2;
  CopiarIndicadores(l.IndicadoresIngleses, v.Indicadores);
  CopiarIndicadores(l.IndicadoresEspanoles, w.Indicadores);
  l.PrimerRasgoDeTraduccion = v.Rasgo1;
  l.SegundoRasgoDeTraduccion = v.Rasgo2;
  l.Numero = w.Numero;
  l.ConjugacionInglesa = static_cast<int16_t>(v.RasgoIngles1);
  l.IrregularidadInglesa = v.RasgoIngles3;
  l.RasgoEspanol100 = w.Rasgo7;
  l.CampoTematico = w.CampoTematico;
  l.RasgoEspanol94 = w.Rasgo6;
}

// Tells whether destino already has a verb reading with the same grammatical traits on both sides.
// The words and the clitics are not compared, so two translations that differ in their text alone
// count as one, and the first to arrive stays.
bool HayLecturaVerbalDuplicada(const TColeccion* destino, const TRegistroPalabra& w,
                               const TRegistroPalabra& v) {
  if (destino == nullptr) return false;
  for (int32_t i = 0; i < destino->Count; ++i) {
    const TLecturaEsp* l = LecturaDeColeccion(destino, i);
    if (l == nullptr || l->ParteDeOracion != PartOfSpeech::Verb) continue;
    if (l->Subcategoria == w.Subcategoria && l->Genero == w.Genero &&
        l->RasgoDeSubcategoria == w.RasgoDeSubcategoria && l->ClaseDeTraduccion == v.RasgoIngles2 &&
        l->TiempoVerbal == w.Flexion[0] && l->Persona == w.Flexion[1] &&
        l->PrimerRasgo == w.Rasgo1 && l->SegundoRasgo == w.Rasgo2 &&
        l->PrimerRasgoDeTraduccion == v.Rasgo1 && l->SegundoRasgoDeTraduccion == v.Rasgo2) {
      return true;
    }
  }
  return false;
}

// Sorts registros in place and appends to destino up to two main readings for a record, plus a
// command or adjective reading where one applies. Returns true if at least one was added, also
// when it stops early.
bool ConstruirLecturas(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                       int32_t posicionDeTraduccion, bool multipalabra, bool sinFiltro,
                       int32_t palabra, std::vector<TRegistroPalabra>& registros,
                       TColeccion* destino, const TGrupoVerbalDeLectura& grupo) {
  if (destino == nullptr) return false;
  OrdenarRegistrosPorNivel(registros);
  bool agregadas = false;
  for (const TRegistroPalabra& original : registros) {
    // Worked on as a copy, because the clitic codes and the person are rewritten below. c1 and c2
    // refer into this copy, so every later test that takes w sees the reduced codes.
    TRegistroPalabra w = original;
    uint8_t& c1 = w.Flexion[2];
    uint8_t& c2 = w.Flexion[3];
    const uint8_t tiempo = w.Flexion[0];
    const bool pronominal = EsEncabezadoPronominal(w.Palabra);

    bool clitico50 = false;
    bool se = false;
    // The first clitic code may carry a "se" as well: 200 is "se" alone, and 23 is "se" with
    // clitic 3. The values 50 and 200 must be tested before the general case, which would turn
    // them into 30 and 180.
    if (c1 == 50) {
      c1 = 3;
      clitico50 = true;
    } else if (c1 == 200) {
      c1 = 0;
      se = true;
    } else if (c1 > 20) {
      c1 = static_cast<uint8_t>(c1 - 20);
      se = true;
    }
    if (tiempo == 0 && w.Flexion[1] == 3 && EsCliticoPersonal(c1) && pronominal) se = true;

    TRegistroPalabra v;
    // When the first translation was asked for and there is none, the build ends here and later
    // records are not tried. A failed read of a given position goes on with an empty v.
    if (!LeerTraduccionDeRegistro(contexto, estado, posicionDeTraduccion, w, v) &&
        posicionDeTraduccion == -1) {
      return agregadas;
    }

    // Packs two persons into one byte as first * 20 + second. Clitics 1 and 3 give 23, clitics 11
    // and 3 give 123, and the largest pair, 126, still fits.
    uint8_t parPropio = 0;
    if (tiempo == 0 && EsCliticoPersonal(c1) && EsCliticoPersonal(c2)) {
      parPropio = static_cast<uint8_t>(PersonaDeClitico(c1) * 20 + PersonaDeClitico(c2));
    } else if (tiempo == 0 && w.Flexion[1] >= 1 && w.Flexion[1] <= 6 && EsCliticoPersonal(c1) &&
               pronominal) {
      // With a pronominal headword the subject takes the first place: person 2 with clitic 1 gives
      // 41.
      parPropio = static_cast<uint8_t>(w.Flexion[1] * 20 + PersonaDeClitico(c1));
    }

    // sinFiltro skips every test of this block, the one for duplicates included.
    if (!sinFiltro) {
      if (v.RasgoIngles2 == 13 && !IgualSinMayusculas(w.Palabra, "haberse")) continue;
      const uint8_t persona = w.Flexion[1];
      if ((clitico50 || ((persona == 3 || persona == 6) && pronominal && !se)) &&
          (EsTraduccionPasiva(v.Palabra) || Bit5(w.Indicadores))) {
        continue;
      }
      // A record may pass with its own pair or with the pair of the group. Either is enough, so a
      // record without a pair of its own is judged by the group's alone.
      const bool pasaPropio = parPropio != 0 && PasaPruebaDeClaseVerbal(w, se, clitico50, parPropio);
      if (!pasaPropio && !PasaPruebaDeClaseVerbal(w, se, clitico50, grupo.ParDeCliticos)) continue;
      // Lets a class 12 pronominal verb through without "se" when there is a pair. One of
      // subcategory 8 or more passes the class test with that pair but is dropped by the next
      // condition.
      const bool excepcion = (grupo.ParDeCliticos != 0 || parPropio != 0) && w.Rasgo2 == 12 &&
                             w.Subcategoria < 8 && pronominal;
      if (!se && (clitico50 || pronominal) && !excepcion &&
          (w.Rasgo2 == 2 || w.Rasgo2 == 12 || (w.Rasgo2 == 8 && Bit5(w.Indicadores)))) {
        continue;
      }
      if (tiempo == 9) {
        // Tested by name because w still has the dictionary's subcategory; the value 11 is set
        // later, in TomarCamposDeRegistros.
        const bool estarOLucir = EsEstarOLucir(w.Palabra);
        if (w.Subcategoria == 3 || w.Subcategoria == 10) continue;
        if ((w.Subcategoria > 7 || estarOLucir) &&
            (w.Genero == 2 || w.Genero == 5 || w.Genero == 6)) {
          continue;
        }
        // Above subcategory 7 the trait looked at is Genero, below it Rasgo1; both refuse the
        // values 2, 5 and 6.
        if (w.Subcategoria < 7 && !estarOLucir && (w.Rasgo1 == 2 || w.Rasgo1 == 5 || w.Rasgo1 == 6))
          continue;
      }
      // The class test does not look at "se" for class 2, so that combination is turned away here.
      if (se && w.Rasgo2 == 2) continue;
      if (HayLecturaVerbalDuplicada(destino, w, v)) continue;
    }

    // A form shared by the first and third persons reads first as the third
    // person; without a "se" a first-person reading follows, while a "se"
    // leaves only the third ("se lavaba" is never "yo").
    const bool partirPersona = !se && !clitico50;
    // Runs once or twice. A record of tense 2 and person 1 is read as person 3 first; the end of
    // the loop sets the person to 1, and the second pass leaves it so because primeraVuelta is
    // false. A tense outside the shared ones goes round once.
    for (bool primeraVuelta = true;; primeraVuelta = false) {
      if (primeraVuelta && w.Flexion[1] == 1 && TiempoDePersonaCompartida(w.Flexion[0])) {
        w.Flexion[1] = 3;
      }
      TLecturaEsp* holder = CrearLectura();
      if (holder == nullptr) return agregadas;
      TLecturaEsp& l = *holder;
      TomarCamposDeRegistros(l, w, v);
      l.TiempoVerbal = w.Flexion[0];
      l.Persona = w.Flexion[1];
      l.Clitico1 = c1;
      l.Clitico2 = c2;
      // A tense 9 form with an empty first slot moves its second clitic there. The change is made
      // in the holder, so c1 and c2 are intact for a second pass.
      if (tiempo == 9 && l.Clitico1 == 0) {
        l.Clitico1 = l.Clitico2;
        l.Clitico2 = 0;
      }
      // The record's flags become 2 or 0. CrearLecturaLiteral uses the same 2 for the gender of
      // "una" and for the number of a word ending in "s".
      l.GeneroDeForma = w.Flexion[6] != 0 ? 2 : 0;
      l.NumeroDeForma = w.Flexion[7] != 0 ? 2 : 0;
      if (se && l.Subcategoria == 5 && w.Rasgo2 == 9) l.Subcategoria = 1;
      // Must follow the move above: a tense 9 form with clitics 0 and 3 keeps the 3 in the first
      // slot, whereas clearing first would lose it.
      if (pronominal && !se) l.Clitico2 = 0;
      l.SePronominal = se ? 1 : 0;
      l.SeNoPronominal = clitico50 ? 1 : 0;
      l.EsPronominal = pronominal ? 1 : 0;
      l.TipoDeGrupoVerbal = grupo.TipoDeGrupoVerbal;
      l.EsFormaCompuesta = grupo.EsFormaCompuesta;
      l.TieneGerundio = grupo.TieneGerundio;
      l.Negada = grupo.Negada != 0 ? 1 : 0;
      l.ClaseDeMayusculas = grupo.ClaseDeMayusculas;
      l.PalabrasAntes = grupo.PalabrasAntes;
      l.ConPalabrasPrevias = grupo.ConPalabrasPrevias;
      l.DesplazamientoDelVerbo = grupo.DesplazamientoDelVerbo;
      l.PalabrasAsociadas[0] = palabra;
      if (multipalabra) {
        // Counts the words after the first, so a headword of three words gives 2. The floor of 0
        // keeps a count of 0 from wrapping round to 255.
        const int32_t n = ContarPalabras(w.Palabra, 0) - 1;
        l.LongitudDeExpresion = static_cast<uint8_t>(n < 0 ? 0 : n);
      }
      // Puts the subject's person first in the pair and leaves the other one as the clitic. Pair
      // 23 with person 1 stays 23 with clitic 3; with person 3 it becomes 61 with clitic 1. It is
      // worked out again on each pass, since the person changes. A group's pair takes precedence
      // over the record's own.
      if (grupo.ParDeCliticos != 0) {
        const uint8_t primera = grupo.ParDeCliticos / 20;
        const uint8_t segunda = grupo.ParDeCliticos % 20;
        if (primera == w.Flexion[1]) {
          l.Cliticos = grupo.ParDeCliticos;
          l.Clitico1 = segunda;
        } else {
          l.Cliticos = static_cast<uint8_t>(segunda * 20 + primera);
          l.Clitico1 = primera;
        }
        l.Clitico2 = 0;
      } else {
        l.Cliticos = parPropio;
      }
      if (l.EnlaceDeCombinaciones != 0) LeerCombinaciones(contexto, l);
      // The collection keeps the pointer, so the holder can still serve as the model for the
      // readings below, which therefore follow it in the list.
      destino->Agregar(holder);
      agregadas = true;

      // A negated form of tense 6 in person 2 can also be a command, so a copy in tense 9 is added
      // beside it. If no holder can be had, the main reading simply stays alone.
      if (grupo.Negada != 0 && l.TiempoVerbal == 6 && l.Persona == 2) {
        if (TLecturaEsp* imperativo =
                CrearLecturaComo(holder, 'J', l.Subcategoria, l.RasgoDeSubcategoria, l.Genero)) {
          imperativo->TiempoVerbal = 9;
          destino->Agregar(imperativo);
        }
      } else if (l.TiempoVerbal == 20) {
        // A participle can also be an adjective: the copy gets letter A, subcategory 11 and the
        // English participle in place of the verb's base form.
        if (TLecturaEsp* adjetivo = CrearLecturaComo(holder, 'A', 11, 0, l.Genero)) {
          adjetivo->Numero = 0;
          adjetivo->FormaInglesa.AssignString(ParticipioIngles(contexto, l));
          destino->Agregar(adjetivo);
        }
      }

      // A verb of the third person only (existential "haber", the weather
      // verbs) has no first person: "había perros" is "there were dogs",
      // never "I had dogs".
      const bool soloTercera = w.Subcategoria == 3 || w.Subcategoria == 10;
      if (partirPersona && primeraVuelta && !soloTercera && w.Flexion[1] == 3 &&
          TiempoDePersonaCompartida(w.Flexion[0])) {
        w.Flexion[1] = 1;
        continue;
      }
      break;
    }
  }
  return agregadas;
}

// Copies a whole reading and then resets what must not follow it into another part of speech. A
// new field of TLecturaEsp is therefore carried over unless it is reset here, the reverse of
// CrearLecturaDerivada.
TLecturaEsp* CrearLecturaComo(const TLecturaEsp* o, char letra, uint8_t subcategoria,
                              uint8_t rasgoDeSubcategoria, uint8_t genero) {
  if (o == nullptr) return nullptr;
  TLecturaEsp* holder = CrearLectura();
  if (holder == nullptr) return nullptr;
  TLecturaEsp& l = *holder;
  // The saved traits come along too. A restore before the next save would bring back the
  // subcategory of the source instead of the one given here.
  l = *o;
  // What a re-typed reading does not carry goes back to a fresh reading's
  // values.
  const TLecturaEsp limpia;
  l.EnlaceDeCombinaciones = limpia.EnlaceDeCombinaciones;
  l.DatoDeCombinacion1 = limpia.DatoDeCombinacion1;
  l.DatoDeCombinacion2 = limpia.DatoDeCombinacion2;
  l.Combinacion1.clear();
  l.Combinacion2.clear();
  l.NotaDeExpresion = 0;
  l.PosicionDeNota = 0;
  l.PalabrasDeNota = 0;
  l.ParteDeNota = 0;
  l.PluralDeNota = 0;
  l.FemeninoDeNota = 0;
  l.MarcaDeTiempo = 0;
  l.GerundioForzado = 0;
  l.Cliticos = 0;
  l.MarcaDeRegla = 0;
  l.SeNoPronominal = 0;
  l.MarcaPlural = 0;
  l.MarcaFemenina = 0;
  l.TextoDeRegla = limpia.TextoDeRegla;
  l.MarcaDeTramo = 0;
  l.SignoDeApertura = 0;
  l.SignoDeCierre = 0;
  l.UnidaConGuion = 0;
  l.MarcaDeVerbo = 0;
  // The letter must be a capital: 'A' gives 0 and 'J' gives 9. ParteDeOracionOriginal keeps the
  // part of the source.
  l.ParteDeOracion = static_cast<uint8_t>(letra - 'A');
  l.Subcategoria = subcategoria;
  l.RasgoDeSubcategoria = rasgoDeSubcategoria;
  l.Genero = genero;
  return holder;
}

// Starts from a fresh holder and copies just the fields listed, so a new field of TLecturaEsp
// stays at its default until it is added here. The word traits, the indicators and the
// combinations are among those not carried, while the clitic pair is, unlike in CrearLecturaComo.
TLecturaEsp* CrearLecturaDerivada(const TLecturaEsp* o, uint8_t subcategoria, uint8_t genero,
                                  uint8_t rasgoDeSubcategoria) {
  if (o == nullptr) return nullptr;
  TLecturaEsp* holder = CrearLectura();
  if (holder == nullptr) return nullptr;
  TLecturaEsp& l = *holder;
  l.FormaEspanola = o->FormaEspanola;
  l.FormaInglesa = o->FormaInglesa;
  l.TextoAuxiliar = o->TextoAuxiliar;
  l.PosicionEspanola = o->PosicionEspanola;
  l.PosicionInglesa = o->PosicionInglesa;
  l.ParteDeOracion = o->ParteDeOracion;
  l.ParteDeOracionOriginal = o->ParteDeOracionOriginal;
  l.Nivel = o->Nivel;
  l.NumeroDeTraduccion = o->NumeroDeTraduccion;
  l.ClaseDeTraduccion = o->ClaseDeTraduccion;
  l.Numero = o->Numero;
  l.ConjugacionInglesa = o->ConjugacionInglesa;
  l.IrregularidadInglesa = o->IrregularidadInglesa;
  l.RasgoEspanol100 = o->RasgoEspanol100;
  l.Cliticos = o->Cliticos;
  l.Clitico1 = o->Clitico1;
  l.Clitico2 = o->Clitico2;
  l.SePronominal = o->SePronominal;
  l.EsPronominal = o->EsPronominal;
  l.TiempoVerbal = o->TiempoVerbal;
  l.TipoDeGrupoVerbal = o->TipoDeGrupoVerbal;
  l.EsFormaCompuesta = o->EsFormaCompuesta;
  l.TieneGerundio = o->TieneGerundio;
  l.Persona = o->Persona;
  l.Negada = o->Negada;
  l.MarcaDeArticulo = o->MarcaDeArticulo;
  l.PalabrasAntes = o->PalabrasAntes;
  l.MarcaPlural = o->MarcaPlural;
  l.MarcaFemenina = o->MarcaFemenina;
  l.GeneroDeForma = o->GeneroDeForma;
  l.NumeroDeForma = o->NumeroDeForma;
  l.IndicePrefijo = o->IndicePrefijo;
  l.MarcaMente = o->MarcaMente;
  l.MarcaAgente = o->MarcaAgente;
  l.RasgoEspanol94 = o->RasgoEspanol94;
  l.LongitudDeExpresion = o->LongitudDeExpresion;
  l.ValorEntero = o->ValorEntero;
  l.PalabrasAsociadas = o->PalabrasAsociadas;
  l.IndiceElegido = o->IndiceElegido;
  l.Contador = o->Contador;
  l.ClaseDeMayusculas = o->ClaseDeMayusculas;
  l.HechaPorElMotor = o->HechaPorElMotor;
  l.ExpresionDeshecha = o->ExpresionDeshecha;
  l.VerboAcortado = o->VerboAcortado;
  l.Subcategoria = subcategoria;
  l.Genero = genero;
  l.RasgoDeSubcategoria = rasgoDeSubcategoria;
  return holder;
}

// Makes a reading straight from the text of the sentence, without the dictionary, and appends it
// to destino. In modo 1 the text is treated as a number; otherwise the English text is the Spanish
// one, apart from the ending handled below.
void CrearLecturaLiteral(TRegGlobalEsp*, const char* texto, uint8_t tipoDeFicha, uint8_t modo,
                         uint8_t subcategoria, uint8_t parteDeOracion, TColeccion* destino) {
  if (destino == nullptr) return;
  TLecturaEsp* holder = CrearLectura();
  if (holder == nullptr) return;
  // The string functions below need a real text, so null is read as empty.
  if (texto == nullptr) texto = "";
  TLecturaEsp& l = *holder;
  l.PosicionEspanola = kPosicionHechaPorElMotor;
  l.PosicionInglesa = -1;
  l.FormaEspanola.AssignPChar(texto);
  l.HechaPorElMotor = 1;
  l.ParteDeOracion = parteDeOracion;
  l.ParteDeOracionOriginal = parteDeOracion;
  l.Subcategoria = subcategoria;

  // A number word that opens the sentence keeps its capital ("Uno de los
  // niños"): the words are compared without case, as the rules' word lists
  // are, so "Uno" is singular as "uno" is.
  const bool esUna = IgualSinMayusculas(texto, "una");
  if (modo == 1) {
    std::string ingles = texto;
    // Spanish and English use the point and the comma the other way round: "1.234,5" becomes
    // "1,234.5". Both are exchanged in one pass, because two separate replacements would merge
    // them.
    for (char& c : ingles) {
      if (c == '.') c = ',';
      else if (c == ',') c = '.';
    }
    l.FormaInglesa.AssignString(ingles);
    // Compared after the exchange, so the Spanish "1,0" has become "1.0" and is singular.
    const bool uno = ingles == "1" || ingles == "1.0" || IgualSinMayusculas(ingles.c_str(), "un") ||
                     IgualSinMayusculas(ingles.c_str(), "uno") || esUna;
    l.NumeroDeForma = uno ? 1 : 2;
    if (esUna) l.GeneroDeForma = 2;
    if (parteDeOracion == PartOfSpeech::Pronoun) {
      l.Genero = esUna ? 2 : 3;
      l.GeneroDeForma = esUna ? 2 : 0;
    }
  } else {
    l.FormaInglesa.AssignPChar(texto);
  }

  // An undecided part of speech is settled as a noun here, and number and gender are guessed from
  // the spelling.
  if (parteDeOracion == kParteSinDecidir && (tipoDeFicha == 1 || std::strcmp(texto, "#") == 0)) {
    l.ParteDeOracion = PartOfSpeech::Noun;
    l.ParteDeOracionOriginal = PartOfSpeech::Noun;
    const std::size_t n = std::strlen(texto);
    // A single lower-case letter gets gender 2, as the names of letters are feminine in Spanish.
    l.GeneroDeForma = n == 1 && texto[0] >= 'a' && texto[0] <= 'z' ? 2 : 1;
    l.NumeroDeForma = n > 0 && (texto[n - 1] == 's' || texto[n - 1] == 'S') ? 2 : 1;
    bool letras = false;
    bool cifras = false;
    for (std::size_t i = 0; i < n; ++i) {
      // Made unsigned because the character functions are undefined for negative values. Bytes
      // from 0xC0 up are counted as letters to take in the accented ones of cp1252.
      const unsigned char c = static_cast<unsigned char>(texto[i]);
      if (std::isdigit(c)) cifras = true;
      else if (std::isalpha(c) || c >= 0xC0) letras = true;
    }
    // A mix such as "B12" gets a first trait other than 0, which also keeps
    // MarcarDesconocidosComoPropios from changing it.
    if (letras && cifras) {
      l.Subcategoria = 1;
      l.PrimerRasgo = 2;
    }
    l.Genero = 1;
    // "ciÃ³n" in cp1252.
    if (n >= 5 && std::strcmp(texto + n - 4, "ci\xF3n") == 0) {
      l.Subcategoria = 2;
      l.Genero = 2;
      l.GeneroDeForma = 2;
      l.NumeroDeForma = 1;
      l.FormaInglesa.AssignString(std::string(texto, n - 4) + "tion");
    }
    // As a single lower-case letter, "m" was given gender 2 above; this sets it back to 1.
    if (std::strcmp(texto, "m2") == 0 || std::strcmp(texto, "m3") == 0 ||
        std::strcmp(texto, "m") == 0) {
      l.Genero = 1;
      l.GeneroDeForma = 1;
    }
  }
  // Saved last, so that the stored traits are the finished ones.
  GuardarRasgosOriginalesDeLectura(l);
  destino->Agregar(holder);
}

// Stores the traits that a later restore puts back and clears the marks left by rules. A field
// absent from this list, such as Genero, is not undone by the restore, so a trait added here must
// be added there too.
void GuardarRasgosOriginalesDeLectura(TLecturaEsp& l) {
  l.Guardados.TiempoVerbal = l.TiempoVerbal;
  // Two values share a byte: number 2 and gender 2 give 34, and 34 / 16 and 34 % 16 give them
  // back. The gender must stay below 16.
  l.Guardados.NumeroYGeneroDeForma = static_cast<uint8_t>(l.NumeroDeForma * 16 + l.GeneroDeForma);
  // Person 3 with Negada 1 gives 13, which is split again by 4. Negada must stay below 4 or it
  // would spill into the person.
  l.Guardados.PersonaYNegada = static_cast<uint8_t>(l.Persona * 4 + l.Negada);
  l.Guardados.Subcategoria = l.Subcategoria;
  l.Guardados.NumeroDeTraduccion = l.NumeroDeTraduccion;
  l.Guardados.ClaseDeTraduccion = l.ClaseDeTraduccion;
  l.Guardados.Numero = l.Numero;
  l.Guardados.Clitico1 = l.Clitico1;
  l.Guardados.Clitico2 = l.Clitico2;
  l.Guardados.SePronominal = l.SePronominal;
  l.FormaInglesaGuardada = l.FormaInglesa;
  l.TextoDeRegla.AssignPChar("");
  l.MarcaDeRegla = 0;
  l.GerundioForzado = 0;
}

// Puts the readings of TablaActual back to their saved state from primeraPalabra to the last word;
// a negative start counts as 0. Earlier words keep their present traits.
void RestaurarRasgosOriginalesDeLecturas(TRegGlobalEsp* estado, int32_t primeraPalabra) {
  if (estado == nullptr || estado->TablaActual == nullptr) return;
  TColeccion* tabla = estado->TablaActual;
  for (int32_t p = primeraPalabra < 0 ? 0 : primeraPalabra; p < tabla->Count; ++p) {
    const auto* lecturas = static_cast<const TColeccion*>(tabla->ObtenerEn(static_cast<uint16_t>(p)));
    // A word may have no list of readings, hence the null test in the loop condition.
    for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
      TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      if (l == nullptr) continue;
      const TRasgosGuardados& g = l->Guardados;
      l->TiempoVerbal = g.TiempoVerbal;
      l->NumeroDeForma = static_cast<uint8_t>(g.NumeroYGeneroDeForma / 16);
      l->GeneroDeForma = static_cast<uint8_t>(g.NumeroYGeneroDeForma % 16);
      l->Persona = static_cast<uint8_t>(g.PersonaYNegada / 4);
      l->Negada = static_cast<uint8_t>(g.PersonaYNegada % 4);
      l->Subcategoria = g.Subcategoria;
      l->NumeroDeTraduccion = g.NumeroDeTraduccion;
      l->ClaseDeTraduccion = g.ClaseDeTraduccion;
      l->Numero = g.Numero;
      l->Clitico1 = g.Clitico1;
      l->Clitico2 = g.Clitico2;
      l->SePronominal = g.SePronominal;
      l->FormaInglesa = l->FormaInglesaGuardada;
      l->TextoDeRegla.AssignPChar("");
      // What the rules marked in the last transfer goes with the rest of it,
      // as the save clears it: a reflexive mark left behind made the next
      // transfer say a pronoun no rule asked for.
      l->MarcaDeRegla = 0;
      l->GerundioForzado = 0;
      l->ReglaAuxiliar = 0;
      l->FormaInglesaRehecha = 0;
    }
  }
}

// Saves the readings in TablaOriginal, whereas the restore works on TablaActual.
void GuardarRasgosDeTablaOriginal(TRegGlobalEsp* estado) {
  if (estado == nullptr || estado->TablaOriginal == nullptr) return;
  TColeccion* tabla = estado->TablaOriginal;
  for (int32_t p = 0; p < tabla->Count; ++p) {
    const auto* lecturas = static_cast<const TColeccion*>(tabla->ObtenerEn(static_cast<uint16_t>(p)));
    for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
      if (TLecturaEsp* l = LecturaDeColeccion(lecturas, r)) GuardarRasgosOriginalesDeLectura(*l);
    }
  }
}

namespace {

// Gives null for a missing table or an index outside it, which lets the searches below take
// neighbouring positions without checking the ends of the sentence.
const TColeccion* LecturasDeTabla(const TColeccion* tabla, int32_t a) {
  if (tabla == nullptr || a < 0 || a >= tabla->Count) return nullptr;
  return static_cast<const TColeccion*>(tabla->ObtenerEn(static_cast<uint16_t>(a)));
}

// Returns the index of the first reading that satisfies pasa, or -1. Null entries are skipped but
// still count, so the index is valid in the word's own list.
template <typename F>
int32_t PrimeraLecturaQue(const TColeccion* tabla, int32_t a, F&& pasa) {
  const TColeccion* lecturas = LecturasDeTabla(tabla, a);
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && pasa(*l)) return r;
  }
  return -1;
}

}  // namespace

int32_t BuscarLecturaEnMayusculas(const TColeccion* tabla, int32_t a) {
  return PrimeraLecturaQue(tabla, a, [](const TLecturaEsp& l) {
    return ObtenerTipoDeMayusculas(TextoDe(l.FormaEspanola)) == 2;
  });
}

int32_t BuscarLecturaPorLetra(const TColeccion* tabla, int32_t a, char letra,
                              uint8_t subcategoria) {
  return PrimeraLecturaQue(tabla, a, [&](const TLecturaEsp& l) {
    // The letter 'M' also finds verb readings of tense 21, besides those whose own part of speech
    // is 'M'.
    const bool deLetra = l.ParteDeOracion + 'A' == letra ||
                         (letra == 'M' && l.ParteDeOracion == PartOfSpeech::Verb && l.TiempoVerbal == 21);
    // A subcategory of 255 accepts any.
    return deLetra && (subcategoria == 255 || l.Subcategoria == subcategoria);
  });
}

int32_t BuscarLecturaPorForma(const TColeccion* tabla, int32_t a, const char* texto) {
  const char* buscado = texto == nullptr ? "" : texto;
  return PrimeraLecturaQue(tabla, a, [&](const TLecturaEsp& l) {
    if (l.FormaEspanola.CompareTextAnyApostrophe(buscado) == 0) return true;
    // A search for "," also accepts other forms that count as comma punctuation; a search for one
    // of those does not find "," in return.
    return std::strcmp(buscado, ",") == 0 && EsPuntuacionDeComa(l.FormaEspanola);
  });
}

bool TieneLecturaDelDiccionario(const TColeccion* lecturas) {
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    // One reading with a position other than -1 and -113 is enough; an empty or null list gives
    // false.
    if (l != nullptr && l->PosicionEspanola != -1 && l->PosicionEspanola != -113) return true;
  }
  return false;
}

void MarcarDesconocidosComoPropios(TColeccion* lecturas) {
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    // Picks engine-made nouns still at subcategory 1 with no first trait. The percent sign is left
    // out by name.
    if (l != nullptr && l->HechaPorElMotor == 1 && l->ParteDeOracion == PartOfSpeech::Noun &&
        l->Subcategoria == 1 && l->PrimerRasgo == 0 && std::strcmp(TextoDe(l->FormaEspanola), "%") != 0) {
      l->Subcategoria = 5;
    }
  }
}

TLecturasAdjuntas* CrearLecturasAdjuntas(TRegGlobalEsp* estado, int32_t palabra,
                                         int32_t palabra2, uint8_t clase) {
  // The verb-expression search makes and drops one for nearly every verb it
  // tries, so the record's block is kept for the next.
  auto* a = BloqueReutilizable<TLecturasAdjuntas>::Crear();
  if (a == nullptr) return nullptr;
  a->Palabra = palabra;
  a->Palabra2 = palabra2;
  a->Clase = clase;
  // The record and the list inside it are registered apart, as kinds 2 and 3.
  // LiberarLecturasAdjuntas has to be given a state with the same AdmMem, or these entries would
  // outlive the block.
  if (estado != nullptr && estado->AdmMem != nullptr) {
    RegistrarEnAdmMem(estado->AdmMem, a, 2);
    RegistrarEnAdmMem(estado->AdmMem, &a->Lecturas, 3);
  }
  return a;
}

// Makes a record with holders of its own. They are made by CrearLecturaComo, so rule marks,
// combinations and the clitic pair are reset and not copied.
TLecturasAdjuntas* CopiarLecturasAdjuntas(TRegGlobalEsp* estado, const TLecturasAdjuntas* origen) {
  if (origen == nullptr) return nullptr;
  TLecturasAdjuntas* copia = CrearLecturasAdjuntas(estado, origen->Palabra, origen->Palabra2,
                                                   origen->Clase);
  if (copia == nullptr) return nullptr;
  for (int32_t r = 0; r < origen->Lecturas.Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(&origen->Lecturas, r);
    if (l == nullptr) continue;
    // The part of speech goes through its letter and back: 9 becomes 'J', which CrearLecturaComo
    // turns into 9 again.
    if (TLecturaEsp* nueva = CrearLecturaComo(l, static_cast<char>('A' + l->ParteDeOracion),
                                              l->Subcategoria, l->RasgoDeSubcategoria, l->Genero)) {
      copia->Lecturas.Agregar(nueva);
    }
  }
  return copia;
}

void LiberarLecturasAdjuntas(TRegGlobalEsp* estado, TLecturasAdjuntas*& adjuntas) {
  if (adjuntas == nullptr) return;
  if (estado != nullptr && estado->AdmMem != nullptr) {
    // Both entries are taken out while the record still exists, since the list registered as kind
    // 3 lies inside it.
    LiberarDeAdmMem(estado->AdmMem, &adjuntas->Lecturas, 3);
    LiberarDeAdmMem(estado->AdmMem, adjuntas, 2);
  }
  // A copy owns its holders; the finder's record names holders that stay in
  // the word's readings.
  if (adjuntas->PoseeLecturas != 0) {
    LiberarLecturasDeColeccion(&adjuntas->Lecturas);
  } else {
    while (adjuntas->Lecturas.Count > 0) adjuntas->Lecturas.BorrarEn(static_cast<uint16_t>(adjuntas->Lecturas.Count - 1));
  }
  BloqueReutilizable<TLecturasAdjuntas>::Destruir(adjuntas);
  // The caller's own pointer is cleared, so a second call with it returns at once.
  adjuntas = nullptr;
}

}  // namespace parlino
