/*
 * Turns the dictionary entries of an English word into the senses the engine chooses from, and
 * adds senses made by rule. AgregarAcepcionesEspeciales runs one Constructor per call: it collects
 * the entries, reads the translations of each, filters each pair, fills a record and derives
 * further senses from it, and a last step works on candidates noted on the way. Translations come
 * from the dictionary library through per-thread memos, so repeated questions are cheap. The
 * senses are allocated here and handed to a list that does not own them. The list of the word
 * before is read from the sentence state to judge capitals and a preceding "the".
 */
#include "qtxpro/engine/core/DictionarySenses.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/DLLList.h"
#include "common/MiTira.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino {
namespace {

// The length shortcut is skipped when b is null or a holds a zero byte, because size() and strlen
// would then not measure comparable texts.
bool Igual(std::string_view a, const char* b) {
  // The compare goes byte by byte, an apostrophe variant for an apostrophe:
  // texts of other lengths differ, and most words asked about are not the
  // one named.
  if (b != nullptr && a.find('\0') == std::string_view::npos && a.size() != std::strlen(b)) {
    return false;
  }
  TTira t(1, 1);
  t.AssignString(std::string(a));
  return t.CompareTextAnyApostrophe(b) == 0;
}

bool TerminaEnCaracter(const TTira& t, char c) {
  const std::size_t n = t.Data == nullptr ? 0 : std::strlen(t.Data);
  return n > 0 && t.Data[n - 1] == c;
}

const TAcepcion* Acepcion(const TColeccion* lista, int32_t j) {
  return lista == nullptr ? nullptr
                          : static_cast<const TAcepcion*>(lista->ObtenerEn(static_cast<uint16_t>(j)));
}

// A null list counts as empty, null slots are passed over, and the walk stops at the first sense
// that satisfies f.
template <typename F>
bool AlgunaAcepcion(const TColeccion* lista, F&& f) {
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    if (const TAcepcion* a = Acepcion(lista, j); a != nullptr && f(a->Registro())) return true;
  }
  return false;
}

// The translation made feminine by the dictionary library.
std::string Femenina(const TTira& texto) {
  std::string t = texto.Data == nullptr ? "" : texto.Data;
  if (DictionaryLibrary.Femenizar == nullptr || t.empty()) return t;
  // The library works in place with 20 characters of room.
  std::string buffer = t;
  // The extra 21 bytes are the 20 of room plus the terminating zero: a text of 7 letters gets a
  // buffer of 28. The string built from c_str() afterwards drops the unused padding.
  buffer.resize(t.size() + 21, '\0');
  DictionaryLibrary.Femenizar(buffer.data(), false, false, PartOfSpeech::Adjective, false, 0, false);
  return std::string(buffer.c_str());
}

// The -mente adverb of a Spanish adjective: a final -o takes the feminine
// -a, every other adjective takes the ending as it stands; the written
// accent stays (rápidamente, fácilmente, felizmente, cortésmente).
void HacerAdverbioEnMente(TTira& traduccion) {
  std::string t = traduccion.Data == nullptr ? "" : traduccion.Data;
  if (t.empty()) return;
  if (t.back() == 'o') t.back() = 'a';
  if (t.back() == 'O') t.back() = 'A';
  t += "mente";
  traduccion.AssignString(t);
}

// The text holds a dash and no blank.
bool EsCompuestoConGuion(const char* texto) {
  return ContieneGuion(texto) && std::strchr(texto, ' ') == nullptr;
}

// Three conditions must hold: the text is a dash compound without blanks, no adjective sense in
// the list spans further words, and the dictionary has no adjective entry for the text. The
// dictionary is asked last, so the cheaper tests can settle the answer first.
bool EsCompuestoNominal(TArchivosDiccionario* contexto, const char* texto, const TColeccion* lista) {
  if (!EsCompuestoConGuion(texto)) return false;
  if (AlgunaAcepcion(lista, [](const TRegAcepcion& r) {
        return r.Categoria == PartOfSpeech::Adjective && r.PalabrasExtra > 0;
      })) {
    return false;
  }
  uint8_t indicador = 0;
  return !ExistePalabraEnDiccionario(contexto, texto, 1, PartOfSpeech::Adjective, indicador, 0);
}

// The noun sense spanning further words of a dash compound that also has a
// dictionary adjective sense doing so (and no rule-made one); null when none.
const TAcepcion* BuscarNucleoDeCompuesto(const char* texto, const TColeccion* lista) {
  if (!EsCompuestoConGuion(texto)) return nullptr;
  const TAcepcion* nucleo = nullptr;
  bool adjetivoDeDiccionario = false;
  bool adjetivoDeRegla = false;
  for (int32_t j = 0; lista != nullptr && j < lista->Count; ++j) {
    const TAcepcion* a = Acepcion(lista, j);
    // Senses covering just the one word say nothing about the compound, so they neither become the
    // nucleus nor count as its adjective.
    if (a == nullptr || a->Registro().PalabrasExtra == 0) continue;
    const TRegAcepcion& r = a->Registro();
    if (r.Categoria == PartOfSpeech::Noun && nucleo == nullptr) nucleo = a;
    // Senses derived in this code mostly carry PosicionInglesa -1, whereas those read from an
    // entry carry its position. The sign therefore tells a rule-made adjective from a dictionary
    // one.
    if (r.Categoria == PartOfSpeech::Adjective) (r.PosicionInglesa > 0 ? adjetivoDeDiccionario : adjetivoDeRegla) = true;
  }
  return adjetivoDeDiccionario && !adjetivoDeRegla ? nucleo : nullptr;
}

// Just A to Z count, so a text starting with an accented capital gives false.
bool TieneMayusculaInicial(const char* t) { return t != nullptr && t[0] >= 'A' && t[0] <= 'Z'; }

// A capital followed by lower-case letters.
bool EmpiezaComoNombre(const TTira& t) {
  if (t.Data == nullptr || !TieneMayusculaInicial(t.Data)) return false;
  // The walk ends at the first blank, so later words do not matter: "Juan PEREZ" passes, while
  // "ONU" fails at its second letter.
  for (const char* p = t.Data + 1; *p != '\0' && *p != ' '; ++p) {
    if (*p >= 'A' && *p <= 'Z') return false;
  }
  // A lone capital such as "A" has nothing after it and is not taken for a name.
  return t.Data[1] != '\0';
}

}  // namespace

// Besides the four greetings, a text of one to four characters ending in a full stop qualifies by
// length alone: "Mr." has 3 and passes, "Prof." has 5 and does not.
bool EsSaludoOAbreviatura(const char* texto) {
  if (texto == nullptr) return false;
  for (const char* s : {"dear", "dearest", "hi", "hello"}) {
    if (Igual(texto, s)) return true;
  }
  const std::size_t n = std::strlen(texto);
  return n > 0 && n <= 4 && texto[n - 1] == '.';
}

// Bit 0 goes to slot 1 and bit 7 to slot 8; slot 0 is left as it was. With bits = 5, slots 1 and 3
// become 1 and slots 2 and 4 to 8 become 0.
void CopiarIndicadores(std::array<uint8_t, 9>& destino, uint8_t bits) {
  for (int k = 1; k <= 8; ++k) destino[static_cast<std::size_t>(k)] = (bits >> (k - 1)) & 1;
}

// The answer is the last list in LecturasPorPalabra. Usar takes null to mean that the word stands
// at the start, so callers must tell null from an empty list.
TColeccion* ListaAnterior(const TRegGlobalIng* estado) {
  if (estado == nullptr || estado->LecturasPorPalabra == nullptr ||
      estado->LecturasPorPalabra->Count == 0) {
    return nullptr;
  }
  return static_cast<TColeccion*>(estado->LecturasPorPalabra->ObtenerEn(
      static_cast<uint16_t>(estado->LecturasPorPalabra->Count - 1)));
}

// The list stores only the pointer. Whoever empties or drops the list has to delete the sense, and
// `lista` must not be null.
void AgregarAcepcion(TColeccion* lista, const TRegAcepcion& registro) {
  auto* a = new TAcepcion();
  a->Escribir(registro);
  lista->Agregar(a);
}

std::vector<TRegistroPalabra> LeerTraduccionesDeEntrada(TArchivosDiccionario* contexto,
                                                        const TRegistroPalabra& entrada,
                                                        int32_t posicionTraduccion,
                                                        uint8_t agregadasPrimero) {
  // Position -1 asks for every translation of the entry. Any other value names a single
  // translation record, which is read directly without consulting `entrada`; a failed read gives
  // an empty vector.
  if (posicionTraduccion == -1) {
    return SacarTodasLasTraducciones(contexto, 1, entrada.Posicion, entrada.ParteDeLaOracion,
                                     agregadasPrimero);
  }
  std::vector<TRegistroPalabra> traducciones;
  if (contexto == nullptr || DictionaryLibrary.LeerPosicion == nullptr) return traducciones;
  TRegistroPalabra traduccion;
  // The library receives the address of a pointer to the record, so the pointer needs a variable
  // of its own.
  TRegistroPalabra* destino = &traduccion;
  if (DictionaryLibrary.LeerPosicion(contexto, false, posicionTraduccion, &destino)) {
    traducciones.push_back(traduccion);
  }
  return traducciones;
}

void CopiarAcepcion(TRegAcepcion& d, const TRegAcepcion& o) {
  // The target is reset first, so `d` and `o` must be different records. Fields not listed below
  // keep their initial values, among them TextoPrevio, MarcaExistencia, the two indicator arrays
  // and AtributoTraduccion1 to 4. A new field reaches derived senses only if it is added to this
  // list.
  d = TRegAcepcion();
  d.TextoIngles = o.TextoIngles;
  d.Traduccion = o.Traduccion;
  d.TextoAnexo2 = o.TextoAnexo2;
  d.PosicionInglesa = o.PosicionInglesa;
  d.PosicionTraduccion = o.PosicionTraduccion;
  d.PosicionSinonimo = o.PosicionSinonimo;
  d.CampoTematico = o.CampoTematico;
  d.MarcaSingular = o.MarcaSingular;
  d.MarcaPlural = o.MarcaPlural;
  d.OpcionDeFlexion1 = o.OpcionDeFlexion1;
  d.OpcionDeFlexion2 = o.OpcionDeFlexion2;
  d.MarcaPlural2 = o.MarcaPlural2;
  d.MarcaAdjunto = o.MarcaAdjunto;
  d.MarcaEncierro = o.MarcaEncierro;
  d.MarcaDerivada = o.MarcaDerivada;
  d.MarcaDerivada2 = o.MarcaDerivada2;
  d.FormaDeSalida = o.FormaDeSalida;
  d.ClaseDeComplemento1 = o.ClaseDeComplemento1;
  d.ClaseDeComplemento2 = o.ClaseDeComplemento2;
  d.ClaseDeComplemento3 = o.ClaseDeComplemento3;
  d.OpcionDeFlexion3 = o.OpcionDeFlexion3;
  d.NivelDeUso = o.NivelDeUso;
  d.Categoria = o.Categoria;
  d.ParteDeLaOracion = o.ParteDeLaOracion;
  d.Subcategoria = o.Subcategoria;
  d.NumeroIngles = o.NumeroIngles;
  d.TipoPlural = o.TipoPlural;
  d.GeneroTraduccion = o.GeneroTraduccion;
  d.Complemento = o.Complemento;
  d.Tiempo = o.Tiempo;
  d.Persona = o.Persona;
  d.RasgoVerbal = o.RasgoVerbal;
  d.Genero = o.Genero;
  d.PalabraAsociada = o.PalabraAsociada;
  d.NumeroConcordancia = o.NumeroConcordancia;
  d.Numero = o.Numero;
  d.AtributoIngles6 = o.AtributoIngles6;
  d.OpcionDeFlexion4 = o.OpcionDeFlexion4;
  d.MarcaEspecial = o.MarcaEspecial;
  d.OpcionDeFlexion5 = o.OpcionDeFlexion5;
  d.OpcionDeFlexion6 = o.OpcionDeFlexion6;
  d.OpcionDeFlexion7 = o.OpcionDeFlexion7;
  d.TipoDeCompuesto = o.TipoDeCompuesto;
  d.MarcaDeVerbo = o.MarcaDeVerbo;
  d.DeGerundio = o.DeGerundio;
  d.PalabrasExtra = o.PalabrasExtra;
  d.OpcionDeFlexion8 = o.OpcionDeFlexion8;
  d.MarcaDeOrden = o.MarcaDeOrden;
  d.ReferenciaDeOrden = o.ReferenciaDeOrden;
  d.ModoImperativo = o.ModoImperativo;
  d.AdmiteNombreSinTraduccion = o.AdmiteNombreSinTraduccion;
  d.NombrePropio = o.NombrePropio;
  d.ModoDePersona = o.ModoDePersona;
  d.CodigoDeConstruccion = o.CodigoDeConstruccion;
  d.MarcaDeClausula = o.MarcaDeClausula;
  d.MarcaDeClausula2 = o.MarcaDeClausula2;
  d.SinDiccionario = o.SinDiccionario;
  d.MarcaDeSegmento = o.MarcaDeSegmento;
  d.MarcaEspecial2 = o.MarcaEspecial2;
  d.MarcaEspecial3 = o.MarcaEspecial3;
  d.NumeroTraduccion = o.NumeroTraduccion;
  d.FormaVerbal = o.FormaVerbal;
  d.AtributoTraduccion7 = o.AtributoTraduccion7;
  d.MarcaDeClausula3 = o.MarcaDeClausula3;
  d.MarcaDeParticipio = o.MarcaDeParticipio;
  d.Destino = o.Destino;
  d.Pronominal = o.Pronominal;
  d.ConGuion = o.ConGuion;
  d.TokensCubiertos = o.TokensCubiertos;
}

// Returns a new sense that the caller owns; a null source gives a blank one. The code 255 means
// "keep the source's value" for the three numeric arguments, so 255 itself cannot be assigned
// through them.
TAcepcion* CrearAcepcionDerivada(TRegGlobalIng*, const TAcepcion* acepcion, char letra,
                                 int32_t subcategoria, int32_t generoTraduccion,
                                 int32_t tipoPlural) {
  auto* nueva = new TAcepcion();
  if (acepcion == nullptr) return nueva;
  TRegAcepcion r;
  CopiarAcepcion(r, acepcion->Registro());
  // Both marks are cleared so that a sense derived from a marked one does not inherit them. A
  // caller that wants a mark sets it afterwards, as the fraction senses do with MarcaDerivada2.
  r.MarcaDerivada = 0;
  r.MarcaDerivada2 = 0;
  // The letter counts from 'A': 'A' gives category 0, 'F' gives 5 and 'H' gives 7.
  // ParteDeLaOracion is not touched and still holds the source's value.
  r.Categoria = static_cast<uint8_t>(letra - 'A');
  if (tipoPlural != 255) r.TipoPlural = static_cast<uint8_t>(tipoPlural);
  if (generoTraduccion != 255) r.GeneroTraduccion = static_cast<uint8_t>(generoTraduccion);
  if (subcategoria != 255) r.Subcategoria = static_cast<uint8_t>(subcategoria);
  nueva->Escribir(std::move(r));
  return nueva;
}

namespace {

// The translations of the entry at `posicion`, the first only with
// `soloPrimera`.
std::vector<TRegistroPalabra> Traducciones(TArchivosDiccionario* contexto, uint8_t ingles,
                                           int32_t posicion, uint8_t parteDeLaOracion,
                                           uint8_t soloPrimera, uint8_t agregadasPrimero) {
  std::vector<TRegistroPalabra> resultado;
  // The release routine is required along with the reading one, since a list obtained without it
  // could not be given back.
  if (contexto == nullptr || DictionaryLibrary.SacarTraducciones == nullptr ||
      DictionaryLibrary.TerminarTraduccion == nullptr) {
    return resultado;
  }
  // The library takes the entry as a one-record list.
  TDLLList entrada(0, true, false, false);
  TRegistroPalabra clave;
  clave.Posicion = posicion;
  clave.ParteDeLaOracion = parteDeLaOracion;
  entrada.Insert(clave);
  TDLLList* traducciones =
      DictionaryLibrary.SacarTraducciones(contexto, ingles != 0, &entrada, -1, false,
                                          soloPrimera != 0, agregadasPrimero != 0, nullptr, 0);
  if (traducciones == nullptr) return resultado;
  // A list that does not hold records is not read, but it still has to reach the release call
  // below.
  if (traducciones->RecordItems()) {
    for (int32_t k = 0; k < traducciones->Count(); ++k) {
      TRegistroPalabra r;
      if (traducciones->GetRecord(k, r)) resultado.push_back(r);
    }
  }
  // The list goes back to the library only after its records have been copied out. An early return
  // added between the two calls would lose it.
  DictionaryLibrary.TerminarTraduccion(&traducciones);
  return resultado;
}

}  // namespace

std::vector<TRegistroPalabra> SacarTodasLasTraducciones(TArchivosDiccionario* contexto,
                                                        uint8_t ingles, int32_t posicion,
                                                        uint8_t parteDeLaOracion,
                                                        uint8_t agregadasPrimero) {
  auto todas = [&] {
    return Traducciones(contexto, ingles, posicion, parteDeLaOracion, 0, agregadasPrimero);
  };
  // Every dictionary sense of every word reads its entry's translations
  // again; the library's own cache still costs a list built and copied twice.
  thread_local TRecuerdosDeDiccionario<uint64_t, std::vector<TRegistroPalabra>> recordadas(4096);
  // Everything that can change the answer is packed into one number: position in bits 0 to 31,
  // part of speech in 32 to 39, language in bit 40, order of added words in bit 42. Position 5,
  // part 7, English and no priority give hexadecimal 10700000005. The cast through uint32_t stops
  // a negative position from filling the upper bits with ones.
  const uint64_t clave = static_cast<uint64_t>(static_cast<uint32_t>(posicion)) |
                         static_cast<uint64_t>(parteDeLaOracion) << 32 |
                         static_cast<uint64_t>(ingles != 0) << 40 |
                         static_cast<uint64_t>(agregadasPrimero != 0) << 42;
  // Without the library there is nothing to remember.
  if (DictionaryLibrary.SacarTraducciones == nullptr) return todas();
  return recordadas.Recordado(contexto, clave, todas);
}

bool SacarPrimeraTraduccion(TArchivosDiccionario* contexto, uint8_t ingles, int32_t posicion,
                            uint8_t parteDeLaOracion, TRegistroPalabra& registro,
                            uint8_t soloPrimera, uint8_t agregadasPrimero) {
  using TPrimera = std::optional<TRegistroPalabra>;
  // The optional lets the memo remember "no translation" as an answer too, so an untranslated
  // entry does not send each question back to the library.
  auto primera = [&]() -> TPrimera {
    const std::vector<TRegistroPalabra> t =
        Traducciones(contexto, ingles, posicion, parteDeLaOracion, soloPrimera, agregadasPrimero);
    if (t.empty()) return std::nullopt;
    return t.front();
  };
  // Every reading of every word asks for its entry's first translation.
  thread_local TRecuerdosDeDiccionario<uint64_t, TPrimera> recordadas(4096);
  // Laid out like the key of SacarTodasLasTraducciones, with bit 41 added for soloPrimera because
  // that flag is passed on to the library. The two functions keep separate memos, so their keys
  // cannot meet.
  const uint64_t clave = static_cast<uint64_t>(static_cast<uint32_t>(posicion)) |
                         static_cast<uint64_t>(parteDeLaOracion) << 32 |
                         static_cast<uint64_t>(ingles != 0) << 40 |
                         static_cast<uint64_t>(soloPrimera != 0) << 41 |
                         static_cast<uint64_t>(agregadasPrimero != 0) << 42;
  // Without the library there is nothing to remember.
  const TPrimera hallada = DictionaryLibrary.SacarTraducciones == nullptr
                               ? primera()
                               : recordadas.Recordado(contexto, clave, primera);
  // With no translation the caller's record is overwritten with a blank one, so nothing from an
  // earlier call remains in it.
  registro = hallada.value_or(TRegistroPalabra());
  return hallada.has_value();
}

bool SacarPrimeraTraduccionDeEntradaInglesa(TArchivosDiccionario* contexto, int32_t posicion,
                                            uint8_t parteDeLaOracion, TRegistroPalabra& registro,
                                            uint8_t soloPrimera, uint8_t agregadasPrimero) {
  return SacarPrimeraTraduccion(contexto, 1, posicion, parteDeLaOracion, registro, soloPrimera,
                                agregadasPrimero);
}

namespace {

// One call of AgregarAcepcionesEspeciales.
class Constructor {
 public:
  // `lista` is read here, so it must not be null. The options are held by reference and must
  // outlive the object. insercion_ starts behind the senses already present, which keeps those in
  // front of whatever this call adds.
  Constructor(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TColeccion* lista,
              const TOpcionesDeAcepciones& o)
      : ctx_(contexto), estado_(estado), lista_(lista), o_(o), insercion_(lista->Count) {}

  bool Construir(TDLLList* entradas, uint8_t& usoNombrePropio);

 private:
  bool Usar(const TRegistroPalabra& e, const TRegistroPalabra& tr, uint8_t categoria) const;
  TRegAcepcion Llenar(const TRegistroPalabra& e, const TRegistroPalabra& tr, uint8_t categoria,
                      uint8_t& usoNombrePropio) const;
  // A sense of an entry's own is only built while the word has room, so only
  // a derived sense can meet a full list: it is dropped.
  void Agregar(TAcepcion* a) {
    // Takes ownership in either case: the sense is deleted here or handed to the list. A caller
    // must not use a derived sense after passing it in.
    if (lista_->Count >= kMaxAcepcionesPorPalabra) {
      delete a;
      return;
    }
    lista_->Agregar(a);
    agregada_ = true;
  }
  // Copies `de`, applies the codes, then lets `ajustar` change the copy before it is written back
  // and added. The adjustment runs last, so it can override any value set by the codes. The source
  // sense is not altered.
  void Derivar(const TAcepcion* de, char letra, int32_t sub, int32_t genero, int32_t plural,
               auto&& ajustar) {
    std::unique_ptr<TAcepcion> d(CrearAcepcionDerivada(estado_, de, letra, sub, genero, plural));
    TRegAcepcion r;
    d->Leer(r);
    ajustar(r);
    d->Escribir(std::move(r));
    Agregar(d.release());
  }
  // The sense of one translation of entry `e`, with the senses it calls for.
  void ConstruirDeTraduccion(const TRegistroPalabra& e, const TRegistroPalabra& tr,
                             uint8_t& usoNombrePropio);
  void SentidosAdicionales(const TRegistroPalabra& e, const TAcepcion* a);
  void Final();

  TArchivosDiccionario* ctx_;
  TRegGlobalIng* estado_;
  TColeccion* lista_;
  const TOpcionesDeAcepciones& o_;
  int32_t insercion_;  // where the plural nouns go
  bool agregada_ = false;
  // This flag and the next stay true while the word has no preposition or pronoun sense. Each
  // allows one derived sense with an empty translation per word, not one per translation.
  bool sinPreposicion_ = true;
  bool sinPronombre_ = true;
  // Set when at least one entry has the same type of capitals as the word. Without such an entry,
  // the first capitals test in Usar is not applied.
  bool compararMayusculas_ = false;
  // Candidates of the final step.
  const TAcepcion* pronombre_ = nullptr;
  // The candidates point at senses held by the list, so none of them may be deleted before Final
  // has run.
  const TAcepcion* nombreCapital8_ = nullptr;
  const TAcepcion* adjetivoCapital11_ = nullptr;
  const TAcepcion* adjetivoDeterminante_ = nullptr;
  bool algunAdjetivo_ = false;
};

// A chain of rejections: a pair is used only if it passes them all. `categoria` is the category
// after a verb has been recast as a noun or adjective, while `tr` still carries the translation's
// own values. Forzar lifts several of the tests but not the requested category, the verb group or
// the plural restriction.
bool Constructor::Usar(const TRegistroPalabra& e, const TRegistroPalabra& tr,
                       uint8_t categoria) const {
  const std::string titulo(TextoDePalabra(e));
  const int32_t tipoTitulo = ObtenerTipoDeMayusculas(titulo.c_str());
  if (e.RasgoIngles2 == 13 && o_.Forzar == 0) return false;
  if (compararMayusculas_ && o_.Forzar == 0) {
    bool coincide = false;
    // With a pattern set, capitals are accepted without comparison. The exception is pattern 2
    // with an entry of type 2, which also needs a sense of the previous word whose English text is
    // of type 2. With pattern 0 the types must be equal.
    if (o_.Patron != 0) {
      coincide = true;
      if (o_.Patron == 2 && tipoTitulo == 2) {
        coincide = AlgunaAcepcion(ListaAnterior(estado_), [](const TRegAcepcion& r) {
          return r.TextoIngles.Data != nullptr && ObtenerTipoDeMayusculas(r.TextoIngles.Data) == 2;
        });
      }
    } else {
      coincide = tipoTitulo == o_.TipoMayusculas;
    }
    // The first word of a sentence can owe its capital to its place, so there an entry of type 1
    // is accepted for a capitalised word even when the types differ.
    const bool alInicio = o_.PrimeraPalabra != 0 || ListaAnterior(estado_) == nullptr;
    if (!coincide && alInicio && tipoTitulo == 1 && TieneMayusculaInicial(o_.Texto)) coincide = true;
    if (!coincide) return false;
  }
  // When the words are to be taken as proper names, a word with capitals keeps only noun
  // translations of subcategory 5.
  if (estado_ != nullptr && estado_->PalabrasSonPropias != 0 && o_.TipoMayusculas != 0 &&
      !(tr.ParteDeLaOracion == PartOfSpeech::Noun && tr.Subcategoria == 5)) {
    return false;
  }
  // 255 means that no particular category was asked for.
  if (o_.CategoriaPedida != 255 && o_.CategoriaPedida != categoria) return false;
  // A noun translation of subcategory 5 needs capitals in the text. A word without them gets it
  // only at the start or when forced.
  if (categoria == PartOfSpeech::Noun && tr.Subcategoria == 5 && o_.TipoMayusculas == 0 &&
      o_.Forzar == 0 && o_.PrimeraPalabra == 0) {
    return false;
  }
  // An entry of type 2 fits only a word of type 2, which keeps an ordinary word from being read as
  // an entry in capitals. One-letter titles and "OK" are exempt.
  if (tipoTitulo == 2 && o_.TipoMayusculas != 2 && titulo.size() != 1 && !Igual(titulo, "OK") &&
      o_.Forzar == 0) {
    return false;
  }
  if (categoria == PartOfSpeech::Verb && o_.PorGrupoVerbal != 0 && o_.ConRasgo7 == 0) return false;
  if (o_.SoloPlural != 0) {
    // When only plurals are wanted, two kinds of adjective pass along with the nouns, because
    // ConstruirDeTraduccion does not add them as adjectives but derives an 'H' sense from each.
    const bool adjetivoNacional = categoria == PartOfSpeech::Adjective && tr.Subcategoria == 11 && tipoTitulo == 1;
    const bool fraccion = categoria == PartOfSpeech::Adjective && tr.Subcategoria == 9;
    if (categoria != PartOfSpeech::Noun && !adjetivoNacional && !fraccion) return false;
  }
  return true;
}

TRegAcepcion Constructor::Llenar(const TRegistroPalabra& e, const TRegistroPalabra& tr,
                                 uint8_t categoria, uint8_t& usoNombrePropio) const {
  const std::string titulo(TextoDePalabra(e));
  TRegAcepcion r;
  r.TextoIngles.AssignString(titulo);
  const std::string traduccion(TextoDePalabra(tr));
  r.Subcategoria = tr.Subcategoria;
  // Formation 1, 2 or above 4 puts "más" before an adjective, so "alto" becomes "más alto"; 3 puts
  // "sin" and forces subcategory 11. Formations 0 and 4 leave the translation as it stands.
  if (categoria == PartOfSpeech::Adjective && (o_.Formacion == 1 || o_.Formacion == 2 || o_.Formacion > 4)) {
    r.Traduccion.AssignString("m\xE1s " + traduccion);  // "más "
  } else if (categoria == PartOfSpeech::Adjective && o_.Formacion == 3) {
    r.Traduccion.AssignString("sin " + traduccion);
    r.Subcategoria = 11;
  } else {
    r.Traduccion.AssignString(traduccion);
  }
  // Moving "but" from subcategory 1 to 2 leaves 1 to the "pero" sense that SentidosAdicionales
  // derives for the same word.
  if (categoria == PartOfSpeech::Conjunction && Igual(titulo, "but") && tr.Subcategoria == 1) r.Subcategoria = 2;
  if (categoria == PartOfSpeech::Conjunction && Igual(titulo, "all") && tr.Subcategoria == 2) r.Subcategoria = 3;
  r.PosicionInglesa = e.Posicion;
  r.PosicionSinonimo = e.MejorSinonimo;
  r.PosicionTraduccion = tr.Posicion;
  r.CampoTematico = e.CampoTematico;
  // From here on r.Categoria may be adverb while `categoria` still holds the original category.
  // The tests further down use `categoria`, so gender and number are filled by the original one.
  r.Categoria = o_.ComoAdverbio != 0 ? PartOfSpeech::Adverb : categoria;
  r.ParteDeLaOracion = r.Categoria;
  r.NivelDeUso = e.Nivel;
  r.FormaVerbal = e.RasgoIngles1;
  if (o_.ComoAdverbio != 0) r.Subcategoria = 3;
  r.NumeroIngles = e.NumeroIngles;
  if (categoria == PartOfSpeech::Pronoun && Igual(titulo, "I") && e.NumeroIngles == 1) r.NumeroIngles = 2;
  r.MarcaExistencia = e.RasgoIngles3;
  r.TipoPlural = tr.RasgoDeSubcategoria;
  r.GeneroTraduccion = tr.Genero;
  if (categoria == PartOfSpeech::Pronoun) {
    for (const char* p : {"you", "it", "we", "they", "i"}) {
      if (Igual(titulo, p)) r.GeneroTraduccion = 4;
    }
  }
  const uint8_t sensibilidad = estado_ != nullptr ? estado_->Sensibilidad : 0;
  // The complement code is dropped only for adjectives and category 10, when the sensitivity is 0
  // and the code is 6 or less. An adjective with code 4 gets 0, one with code 7 keeps it, and any
  // sensitivity above 0 keeps both.
  const bool conComplemento = sensibilidad != 0 || e.RasgoIngles2 > 6 ||
                              (categoria != PartOfSpeech::Adjective && categoria != 10);
  r.Complemento = conComplemento ? e.RasgoIngles2 : 0;
  if (o_.ComoAdverbio != 0) r.Complemento = 1;
  r.AtributoTraduccion1 = tr.Rasgo1;
  r.AtributoTraduccion2 = tr.Rasgo2;
  r.AtributoTraduccion3 = tr.Rasgo3;
  r.AtributoTraduccion4 = tr.Rasgo4;
  if (o_.ConRasgo7 != 0) r.AtributoTraduccion7 = tr.Rasgo7;
  r.AtributoIngles1 = e.Rasgo1;
  r.AtributoIngles2 = e.Rasgo2;
  r.AtributoIngles4 = e.Rasgo4;
  r.AtributoIngles6 = e.Rasgo6;
  CopiarIndicadores(r.IndicadoresTraduccion, tr.Indicadores);
  CopiarIndicadores(r.IndicadoresIngles, e.Indicadores);
  r.NumeroTraduccion = tr.Numero;
  if (o_.ModoExpresion != 0) {
    // Counts the words beyond the first, plus those taken before the title: a title of 3 words
    // with 1 previous word gives 3 - 1 + 1 = 3.
    r.PalabrasExtra =
        static_cast<uint8_t>(ContarPalabras(titulo.c_str(), 1) - 1 + o_.PalabrasPrevias);
  }
  const bool plural = tr.Numero == 2;
  const uint8_t g = tr.Genero;
  if (g == 0) {
    r.Genero = 0;
  } else if ((g == 2 || g == 5) && categoria != PartOfSpeech::Adjective) {
    // A feminine noun that takes the masculine article ("el agua") is still
    // feminine to everything else ("el agua fr�a", "esta agua"); the article
    // asks for its masculine form through the noun's dictionary gender.
    r.Genero = 2;
    // Gender 2 sets the mark in either number, but gender 5 sets it only for a plural.
    if (g == 2 || o_.SoloPlural != 0 || plural) r.MarcaPlural2 = 1;
  } else if (g != 2 && g != 5) {
    // An adjective of gender 2 or 5 enters none of these branches and keeps the Genero the record
    // started with.
    r.Genero = categoria == PartOfSpeech::Pronoun ? 0 : 1;
  }
  if (categoria == PartOfSpeech::Noun) {
    // Agreement follows the English entry while Numero follows the translation, so they can
    // differ. An entry of number 1 with a translation of number 2 gets NumeroConcordancia 1,
    // Numero 2 and MarcaPlural 1. A request for plurals sets the first two to 2.
    r.NumeroConcordancia = o_.SoloPlural != 0 ? 2 : e.NumeroIngles;
    r.Numero = (o_.SoloPlural != 0 || plural) ? 2 : (tr.Numero == 1 ? 1 : 0);
    r.MarcaPlural = plural ? 1 : 0;
    // The flag is only raised here, never lowered, so the caller has to clear it before the first
    // word it wants to ask about.
    if (tr.Subcategoria == 5 || tr.Subcategoria == 4) usoNombrePropio = 1;
  } else if (categoria == PartOfSpeech::Pronoun) {
    r.NumeroConcordancia = e.NumeroIngles;
    r.Numero = (o_.SoloPlural != 0 || plural) ? 2 : 1;
    if (tr.Subcategoria == 9) {
      for (const char* p : {"they both", "they all", "we all", "we both"}) {
        if (Igual(titulo, p)) r.Subcategoria = 1;
      }
    }
  } else if (categoria == PartOfSpeech::Adjective && tr.Numero == 1) {
    r.MarcaSingular = 1;
  }
  uint8_t clase = 0;
  // This must follow the category branches, because for a subject pronoun it replaces the number
  // they set. Classes 3, 7 and 8 become singular and 4 to 6 plural. Class 2 is plural unless the
  // state asks for a singular author; the remaining cases get 0.
  if (PersonaDePronombreSujeto(titulo.c_str(), clase, r.Numero)) {
    const bool autorPlural = estado_ == nullptr || estado_->AutorSingular == 0;
    if (clase == 3 || clase == 7 || clase == 8) {
      r.Numero = 1;
    } else if ((clase >= 4 && clase <= 6) || (clase == 2 && autorPlural)) {
      r.Numero = 2;
    } else {
      r.Numero = 0;
    }
  }
  r.OpcionDeFlexion4 = o_.Prefijo;
  r.MarcaEncierro = o_.EntreComillas != 0 ? 1 : 0;
  r.NombrePropio = o_.TipoMayusculas;
  // Done after the translation is complete, so a prefix put there earlier stays in front: "más
  // rápido" becomes "más rápidamente".
  if (o_.HaciaMente != 0 && categoria == PartOfSpeech::Adjective) {
    r.Categoria = PartOfSpeech::Adverb;
    r.ParteDeLaOracion = PartOfSpeech::Adverb;
    HacerAdverbioEnMente(r.Traduccion);
  }
  return r;
}

void Constructor::SentidosAdicionales(const TRegistroPalabra& e, const TAcepcion* a) {
  // The reference stays good through the derivations below: adding to the list may move its array
  // of pointers, but not the senses they point to.
  const TRegAcepcion& r = a->Registro();
  const std::string titulo(TextoDePalabra(e));
  const uint8_t categoria = r.Categoria;
  // These two titles get an extra sense with subcategory 1 and plural agreement next to their
  // subcategory 9 one.
  if (categoria == PartOfSpeech::Pronoun && r.Subcategoria == 9 &&
      (Igual(titulo, "you all") || Igual(titulo, "you both"))) {
    Derivar(a, 'F', 1, 255, 255, [](TRegAcepcion& d) { d.NumeroConcordancia = 2; });
  }
  if (o_.ApostrofoSigue != 0 && categoria == PartOfSpeech::Adverb && r.Subcategoria == 2) {
    Derivar(a, 'H', 2, 1, 3, [](TRegAcepcion& d) {
      d.Genero = 1;
      d.Numero = 1;
      d.NumeroConcordancia = 1;
      // The value -1 marks the sense as made by rule, with no dictionary entry of its own.
      d.PosicionInglesa = -1;
    });
  }
  // When the text has the word with a capital, it also gets a sense that leaves it untranslated:
  // the English title itself serves as translation.
  if (categoria == PartOfSpeech::Noun && (Igual(titulo, "Christian") || Igual(titulo, "Inc.")) &&
      TieneMayusculaInicial(o_.Texto)) {
    Derivar(a, 'H', 5, 1, 0, [&](TRegAcepcion& d) {
      d.Traduccion.AssignString(titulo);
      d.Genero = 1;
      d.Numero = 1;
      d.NumeroConcordancia = 1;
      d.PosicionInglesa = -1;
    });
  }
  const TAcepcion* nucleo = nullptr;
  // A noun sense of a nominal compound is its own source. An adjective sense instead looks up the
  // compound's noun in the list, and `nucleo` is set only on that path. Either way the result is
  // an 'A' sense with "de" before it.
  if (o_.ModoExpresion != 0 &&
      ((categoria == PartOfSpeech::Noun && EsCompuestoNominal(ctx_, o_.Texto, lista_)) ||
       (categoria == PartOfSpeech::Adjective && (nucleo = BuscarNucleoDeCompuesto(o_.Texto, lista_)) != nullptr))) {
    Derivar(nucleo != nullptr ? nucleo : a, 'A', 11, 255, 255, [](TRegAcepcion& d) {
      d.TextoPrevio.AssignPChar("de");
      d.PosicionInglesa = -1;
    });
  } else if (categoria == PartOfSpeech::Pronoun && sinPronombre_) {
    // Cleared before deriving, so later pronoun translations of the word add no second empty
    // sense.
    sinPronombre_ = false;
    Derivar(a, 'F', 255, 255, 255, [](TRegAcepcion& d) {
      d.Traduccion.AssignPChar("");
      d.PosicionInglesa = -1;
    });
  }
  // The empty preposition sense lets the word go untranslated. Its three positions are set to -1
  // because no entry, translation or synonym stands behind it.
  if (categoria == PartOfSpeech::Preposition && sinPreposicion_) {
    sinPreposicion_ = false;
    Derivar(a, 'G', 255, 255, 255, [](TRegAcepcion& d) {
      d.Traduccion.AssignPChar("");
      d.PosicionInglesa = -1;
      d.PosicionTraduccion = -1;
      d.PosicionSinonimo = -1;
    });
  }
  if (categoria == PartOfSpeech::Conjunction && (Igual(titulo, "but") || Igual(titulo, "yet"))) {
    Derivar(a, 'B', 1, 255, 255, [](TRegAcepcion& d) { d.Traduccion.AssignPChar("pero"); });
  }
  // Asks for the part of speech of the entry, not of the sense, so an adjective already turned
  // into an adverb still counts here.
  const bool adjetivo = e.ParteDeLaOracion == PartOfSpeech::Adjective;
  if ((adjetivo && o_.Formacion > 0 && o_.Formacion != 3) || Igual(titulo, "best") ||
      Igual(titulo, "worst")) {
    const TAcepcion* primeraAnterior = Acepcion(ListaAnterior(estado_), 0);
    // Only the first sense of the previous word is looked at. After "the", a compared adjective,
    // "best" or "worst" can stand as a noun and gets an 'H' sense.
    if (primeraAnterior != nullptr && primeraAnterior->Registro().TextoIngles.CompareTextAnyApostrophe("the") == 0) {
      // Formations below 21 are singular and the rest plural; "best" with formation 0 therefore
      // gives number 1.
      const uint8_t numero = o_.Formacion < 21 ? 1 : 2;
      Derivar(a, 'H', 2, 4, 0, [&](TRegAcepcion& d) {
        d.Genero = 0;
        d.Numero = numero;
        d.NumeroConcordancia = numero;
      });
    }
  }
  // A number word can stand without its noun, so it also gets an 'F' sense: "1" is singular and
  // any other, such as "3", is plural. "one" is left out.
  if (adjetivo && categoria == PartOfSpeech::Adjective && r.Subcategoria == 8 && !Igual(titulo, "one")) {
    const uint8_t numero = Igual(titulo, "1") ? 1 : 2;
    Derivar(a, 'F', 5, 255, 255, [&](TRegAcepcion& d) {
      d.Numero = numero;
      d.NumeroConcordancia = numero;
    });
  }
  int32_t indice = 0;
  // Only whether the title is a reflexive pronoun matters; the index found is not used.
  if (BuscarPronombreReflexivo(titulo.c_str(), indice)) {
    Derivar(a, 'C', 12, 255, 255, [](TRegAcepcion& d) { d.Complemento = 1; });
  }
}

bool Constructor::Construir(TDLLList* entradas, uint8_t& usoNombrePropio) {
  // Looking at the senses already present keeps a second call on the same list from adding another
  // empty preposition or pronoun sense.
  if (AlgunaAcepcion(lista_, [](const TRegAcepcion& r) { return r.Categoria == PartOfSpeech::Preposition; })) {
    sinPreposicion_ = false;
  }
  if (AlgunaAcepcion(lista_, [](const TRegAcepcion& r) { return r.Categoria == PartOfSpeech::Pronoun; })) {
    sinPronombre_ = false;
  }
  // The entries to read: the list's, or the one at the given position.
  std::vector<TRegistroPalabra> registros;
  // A given position takes the place of the list: `entradas` is then not read at all, even when
  // the position yields no entry.
  if (o_.PosicionIngles != -1) {
    TRegistroPalabra e;
    TRegistroPalabra* destino = &e;
    if (ctx_ != nullptr && DictionaryLibrary.LeerPosicion != nullptr &&
        DictionaryLibrary.LeerPosicion(ctx_, true, o_.PosicionIngles, &destino)) {
      registros.push_back(e);
    }
  } else if (entradas != nullptr) {
    for (int32_t k = 0; k < entradas->Count(); ++k) {
      TRegistroPalabra e;
      if (entradas->GetRecord(k, e)) registros.push_back(e);
    }
  }
  // This pass must finish before the first call of Usar, since one matching entry changes the rule
  // for all of them. For a word of type 1 with entries of types 0 and 1, unforced and without
  // pattern, the type 0 entry is dropped. Had there been no type 1 entry, it would have gone on to
  // the other tests.
  for (const TRegistroPalabra& e : registros) {
    if (ObtenerTipoDeMayusculas(std::string(TextoDePalabra(e)).c_str()) == o_.TipoMayusculas) {
      compararMayusculas_ = true;
    }
  }
  const uint8_t agregadas = estado_ != nullptr ? estado_->PalabrasDeUsuarioPrimero : 0;
  for (const TRegistroPalabra& e : registros) {
    // An untranslated entry gives nothing; the word's other entries still do.
    for (const TRegistroPalabra& tr :
         LeerTraduccionesDeEntrada(ctx_, e, o_.PosicionTraduccion, agregadas)) {
      // The break leaves only this entry's translations, but the later entries meet the same test,
      // so a full word takes no more.
      if (lista_->Count >= kMaxAcepcionesPorPalabra) break;
      ConstruirDeTraduccion(e, tr, usoNombrePropio);
    }
  }
  // Runs once all entries are read, because its rules depend on which kinds of sense the whole
  // word turned out to have.
  Final();
  return agregada_;
}

void Constructor::ConstruirDeTraduccion(const TRegistroPalabra& e, const TRegistroPalabra& tr,
                                        uint8_t& usoNombrePropio) {
  uint8_t categoria = e.ParteDeLaOracion;
  // If both options are set the noun wins, because the next test no longer sees a verb.
  if (categoria == PartOfSpeech::Verb && o_.VerboComoSustantivo != 0) categoria = PartOfSpeech::Noun;
  if (categoria == PartOfSpeech::Verb && o_.VerboComoAdjetivo != 0) categoria = PartOfSpeech::Adjective;
  // Rejected pairs leave before anything is allocated or noted as a candidate.
  if (!Usar(e, tr, categoria)) return;
  auto* a = new TAcepcion();
  a->Escribir(Llenar(e, tr, categoria, usoNombrePropio));
  const TRegAcepcion& r = a->Registro();
  const bool capital = TieneMayusculaInicial(r.TextoIngles.Data);

  if (r.Categoria == PartOfSpeech::Adjective && r.Subcategoria == 11 && capital && o_.SoloPlural != 0) {
    // Nationality plurals: the noun only.
    std::unique_ptr<TAcepcion> adjetivo(a);
    // The adjective serves only as the source and is freed on return. A translation ending in
    // capital O gives gender code 4, any other gives 3.
    Derivar(a, 'H', 11, TerminaEnCaracter(r.Traduccion, 'O') ? 4 : 3, 255, [](TRegAcepcion& d) {
      d.Genero = 1;
      d.Numero = 2;
      d.NumeroConcordancia = 2;
      d.PosicionInglesa = -1;
    });
    return;
  }
  // For each kind the first sense met is kept as the candidate, so the order of the entries
  // decides which one Final works on.
  if (r.Categoria == PartOfSpeech::Pronoun && pronombre_ == nullptr) pronombre_ = a;
  if (r.Categoria == PartOfSpeech::Noun && r.Subcategoria == 8 && capital && nombreCapital8_ == nullptr) {
    nombreCapital8_ = a;
  }
  if (r.Categoria == PartOfSpeech::Adjective) {
    algunAdjetivo_ = true;
    if (r.Subcategoria == 11 && capital && adjetivoCapital11_ == nullptr) adjetivoCapital11_ = a;
    if ((r.Subcategoria == 2 || r.Subcategoria == 5 || r.Subcategoria == 8) &&
        adjetivoDeterminante_ == nullptr) {
      adjetivoDeterminante_ = a;
    }
  }
  if (r.Categoria == PartOfSpeech::Noun && r.NumeroConcordancia == 2 && r.NivelDeUso <= 2 &&
      o_.Forzar == 0 && o_.SoloPlural == 0) {
    // Common plural nouns go ahead of the other senses of this call, in their order of arrival. If
    // the list came in with 2 senses, the first such noun goes to index 2 and the next to 3. This
    // path bypasses Agregar, so the flag is set by hand.
    lista_->InsertarEn(static_cast<uint16_t>(insercion_++), a);
    agregada_ = true;
  } else if (r.Categoria == PartOfSpeech::Adjective && tr.Subcategoria == 9) {
    if (o_.SoloPlural == 0) {
      Agregar(a);
    }
    // When only plurals are wanted the adjective is not in the list, so this pointer frees it at
    // the end of the block. Otherwise it holds null and the list keeps the sense.
    std::unique_ptr<TAcepcion> soloParaDerivar(o_.SoloPlural != 0 ? a : nullptr);
    // The fraction as a noun is the feminine form followed by "parte": "tercero" gives "tercera
    // parte".
    const std::string femenina = Femenina(r.Traduccion) + " parte";
    const uint8_t numero = o_.SoloPlural != 0 ? 2 : 1;
    Derivar(a, 'H', 2, 2, 0, [&](TRegAcepcion& d) {
      d.Traduccion.AssignString(femenina);
      d.Genero = 2;
      d.Numero = numero;
      d.NumeroConcordancia = numero;
      d.PosicionInglesa = -1;
      d.MarcaDerivada2 = 1;
    });
    // The adjective is freed on leaving this block, so SentidosAdicionales must not be reached
    // with it.
    if (o_.SoloPlural != 0) return;
  } else {
    Agregar(a);
  }
  SentidosAdicionales(e, a);
}

void Constructor::Final() {
  // A word that is both a pronoun and a determiner should agree with itself, so the determiner
  // takes the pronoun's number; "some" and "such" get 0 instead. The sense is rewritten in place
  // in the list, which needs the cast.
  if (pronombre_ != nullptr && adjetivoDeterminante_ != nullptr) {
    auto* adjetivo = const_cast<TAcepcion*>(adjetivoDeterminante_);
    TRegAcepcion r;
    adjetivo->Leer(r);
    const bool sinNumero = r.TextoIngles.CompareTextAnyApostrophe("some") == 0 ||
                           r.TextoIngles.CompareTextAnyApostrophe("such") == 0;
    r.Numero = sinNumero ? 0 : pronombre_->Registro().Numero;
    r.NumeroConcordancia = r.Numero;
    adjetivo->Escribir(std::move(r));
  }
  // A capitalised noun of subcategory 8 gets an 'A' sense if its translation is not written like a
  // name, the word has no adjective sense and the noun covers no extra words. Greetings and short
  // abbreviations receive subcategory 10, the rest 11.
  if (nombreCapital8_ != nullptr && !EmpiezaComoNombre(nombreCapital8_->Registro().Traduccion) &&
      !algunAdjetivo_ && nombreCapital8_->Registro().PalabrasExtra == 0) {
    Derivar(nombreCapital8_, 'A', EsSaludoOAbreviatura(o_.Texto) ? 10 : 11, 255, 255,
            [](TRegAcepcion& d) {
              d.PosicionInglesa = -1;
              d.PosicionTraduccion = -1;
              d.NumeroTraduccion = 0;
            });
  } else if (o_.SoloPlural == 0 && adjetivoCapital11_ != nullptr && nombreCapital8_ == nullptr &&
             o_.SustantivoSigue == 0) {
    // The opposite case: a capitalised adjective of subcategory 11 gets an 'H' sense, provided
    // that the word has no subcategory 8 noun and no noun follows in the text.
    const bool enO = TerminaEnCaracter(adjetivoCapital11_->Registro().Traduccion, 'O');
    Derivar(adjetivoCapital11_, 'H', 11, enO ? 4 : 3, 255, [](TRegAcepcion& d) {
      d.Genero = 1;
      d.PosicionInglesa = -1;
    });
  }
}

}  // namespace

// Returns whether this call added at least one sense, derived ones included; senses already in the
// list do not count. A null list gives false before anything is read.
bool AgregarAcepcionesEspeciales(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 TDLLList* entradas, TColeccion* lista,
                                 const TOpcionesDeAcepciones& opciones, uint8_t& usoNombrePropio) {
  if (lista == nullptr) return false;
  Constructor c(contexto, estado, lista, opciones);
  return c.Construir(entradas, usoNombrePropio);
}

}  // namespace parlino
