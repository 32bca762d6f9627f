/*
 * Keeps the results of parser rules so that the same attempt at the same word need not be parsed
 * again. A table holds one item per position, and each item heads a chain of entries pairing a
 * result tree, or null for a failure, with a signature of the arguments. The kind selects which
 * arguments the signature keeps, and that choice governs building, comparing and hashing alike.
 * Trees are copied on the way in and on the way out, so entries never share nodes with the
 * caller's tree. Storing hands ownership to the table, which frees everything when it is released.
 */
#include "qtxpro/engine/spanish_in/parser/MemoTables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_in/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_in/parser/VerbClausePredicates.h"

namespace parlino {

namespace {

// How much of each argument group a kind keeps.
struct TFormaDeFirma {
  // Number of leading argument bytes kept; bytes the call leaves out are stored as 0.
  uint8_t Bytes;
  uint8_t Enteros;
  bool Texto;
  uint8_t Personales;
  // Whether the pair of context nodes and its two values take part in the match.
  bool Par;
  // Whether the signature also owns a copy of a node; it is carried along with the entry and is
  // not compared.
  bool Copia;
};

// Indexed by kind, so the row order must match the kind numbers and the rows of kBytesPropios.
constexpr TFormaDeFirma kFormas[11] = {
    {0, 0, false, 0, false, false},   // 0: plain candidate list, no signature
    {13, 0, false, 2, false, false},  // noun phrase
    {13, 0, false, 3, false, false},  // pronoun phrase (flags h, l, m and o are in the key)
    {10, 0, false, 4, false, false},  // prepositional phrase
    {13, 1, true, 5, true, true},     // complement group
    {18, 1, true, 5, true, false},    // clause candidates
    {9, 1, true, 4, true, false},     // clause rule
    {10, 0, false, 4, false, false},  // relative construction
    {18, 0, false, 3, false, false},  // noun group
    {9, 1, true, 4, false, false},    // relative clause
    {16, 1, true, 3, false, false},   // infinitive clause
};

// Every kind's share fits the signature's room for it.
static_assert([] {
  // A row above these limits stops the build; the 32-bit masks and the fixed buffer in
  // AgregarBytes rely on the byte limit.
  for (const TFormaDeFirma& f : kFormas) {
    if (f.Bytes > 18 || f.Enteros > 1 || f.Personales > 5) return false;
  }
  return true;
}());

constexpr uint32_t Bit(int i) { return 1u << i; }

// Per kind, the bytes its compare routine in MemoLookups judges itself.
constexpr uint32_t kBytesPropios[11] = {
    0,
    Bit(memo1::kCoordinar) | Bit(memo1::kConsumioCoordinador) | Bit(memo1::kIndicador17) |
        Bit(memo1::kTipoDeClausula) | Bit(memo1::kNivel),
    Bit(memo2::kCoordinar) | Bit(memo2::kConsumioCoordinador) | Bit(memo2::kTipoDeClausula) |
        Bit(memo2::kDerivado) | Bit(memo2::kIndicadorC) | Bit(memo2::kNivel) | Bit(memo2::kDirecto),
    Bit(memo3::kCoordinacion1) | Bit(memo3::kCoordinacion2) | Bit(memo3::kTipoDeClausula),
    Bit(memo4::kTipoDeClausula),
    0,
    Bit(memo6::kTipoDeClausula),
    0,
    Bit(memo8::kTipoDeClausula),
    0,
    Bit(memo10::kTipoDeClausula) | Bit(memo10::kSegundoTipo),
};

// A multiplicative mix of the values fed, in order; a collision only costs
// a full compare.
class THuella {
 public:
  void Agregar(uint64_t v) {
    // Multiplication only carries upwards, so the shift that follows brings high bits back down.
    // The result depends on the order of the calls.
    h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 29;
  }
  void AgregarPersonal(uint8_t presente, uint8_t persona, uint8_t genero, uint8_t tipo) {
    // One byte per field: presence 1, person 3, gender 1 and type 0 pack into 0x10301.
    Agregar(static_cast<uint64_t>(presente) | static_cast<uint64_t>(persona) << 8 |
            static_cast<uint64_t>(genero) << 16 | static_cast<uint64_t>(tipo) << 24);
  }
  void Agregar(const ResumenPersonal& r) { AgregarPersonal(r.Presente, r.Persona, r.Genero, r.TipoSemantico); }
  // What ResumirPersonaGeneroYTipo would keep of the node.
  void AgregarPersonal(const TNodoEsp* n) {
    if (n == nullptr) return AgregarPersonal(0, 0, 0, 0);
    AgregarPersonal(1, n->Persona, n->Genero, n->TipoSemantico);
  }
  // A node summary matches only a node of the same presence and, present,
  // the same first word; the rest is compared leniently.
  void AgregarNodo(bool presente, int32_t primeraPalabra) {
    // The low bit marks presence, so a node at word 0 gives 1 and differs from no node, which
    // gives 0. Word 5 gives 11.
    Agregar(presente ? (static_cast<uint64_t>(static_cast<uint32_t>(primeraPalabra)) << 1 | 1u) : 0u);
  }
  uint64_t Valor() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

// The argument bytes, those past `n` as 0 and the kind's own as 0, eight to
// a word.
void AgregarBytes(THuella& h, const uint8_t* datos, std::size_t n, std::size_t total, uint32_t propios) {
  // Zero filling matters because the loop below reads whole words: 18 bytes are read as 24, and
  // the last six must be equal in both prints.
  std::array<uint8_t, 32> b{};
  static_assert(sizeof(b) >= 24);  // no kind keeps more than 18 bytes
  // An empty span may have a null data pointer, which memcpy must not receive even for zero bytes.
  if (n > 0) std::memcpy(b.data(), datos, std::min(n, total));
  // Visits each set bit from the lowest up. These bytes may differ between a call and an entry
  // that still matches, so they must not influence the print.
  for (uint32_t m = propios; m != 0; m &= m - 1) {
    const auto i = static_cast<std::size_t>(std::countr_zero(m));
    if (i < total) b[i] = 0;
  }
  for (std::size_t i = 0; i < total; i += 8) {
    uint64_t w = 0;
    std::memcpy(&w, b.data() + i, sizeof w);
    h.Agregar(w);
  }
}

// The print of a signature from what it keeps; the same sequence as the
// call's in HuellaDeLlamadaMemo.
uint64_t HuellaDeFirma(const TFirmaMemo& f) {
  // The text, the readings and the pair's second value are left out, because the comparison can
  // accept differences in them. Equal prints therefore only suggest a match, while different
  // prints rule one out.
  const uint32_t propios = kBytesPropios[f.Tipo];
  THuella h;
  h.Agregar(f.Tipo);
  h.Agregar(static_cast<uint32_t>(f.Posicion));
  AgregarBytes(h, f.Bytes.data(), f.Bytes.size(), kFormas[f.Tipo].Bytes, propios);
  for (int32_t v : f.Enteros) h.Agregar(static_cast<uint32_t>(v));
  for (const ResumenPersonal& r : f.Personales) h.Agregar(r);
  h.AgregarNodo(f.Nodo.Presente != 0, f.Nodo.PrimeraPalabra);
  if (kFormas[f.Tipo].Par) {
    h.Agregar(f.Contexto != nullptr ? 1u : 0u);
    if (f.Contexto != nullptr) {
      h.AgregarNodo(f.Contexto->Resumen1.Presente != 0, f.Contexto->Resumen1.PrimeraPalabra);
      h.Agregar(f.Contexto->Resumen2);
      h.Agregar(f.Contexto->Valor1);
    }
  }
  return h.Valor();
}

template <typename T>
T Tomar(std::span<const T> valores, std::size_t i) {
  // A missing argument reads as zero, so a short call and one padded with zeros are the same call.
  return i < valores.size() ? valores[i] : T{};
}

const TNodoEsp* NodoPersonal(const TLlamadaMemo& l, std::size_t i) {
  return i < l.Personales.size() ? l.Personales[i] : nullptr;
}

// Folds only a to z; accented letters must match exactly.
char Plegar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool TextosIguales(const std::string& a, const char* b) {
  const std::size_t n = std::char_traits<char>::length(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (Plegar(a[i]) != Plegar(b[i])) return false;
  }
  return true;
}

// Value 5 matches any value except 3 and 6, in either order: 5 with 1 passes, 5 with 3 fails, and
// 1 with 2 fails.
bool SubcategoriasCompatibles(uint8_t a, uint8_t b) {
  if (a == b) return true;
  if (a == 5) return b != 6 && b != 3;
  if (b == 5) return a != 6 && a != 3;
  return false;
}

}  // namespace

bool CoincideResumenDeNodo(TRegGlobalEsp* estado, const TNodoEsp* nodo,
                           const ResumenDeNodo& guardado, bool indulgente) {
  // Two absent nodes match; an absent one never matches a present one.
  if (nodo == nullptr || guardado.Presente == 0) return nodo == nullptr && guardado.Presente == 0;
  // Every entry of a position compares the call's node: the word and the
  // reading settle most, and only the rest reads the reading's fields.
  if (nodo->PrimeraPalabra != guardado.PrimeraPalabra) return false;
  // The same word with the same reading needs no further check, which saves building a summary.
  if (nodo->LecturaElegida == guardado.Lectura) return true;
  ResumenDeNodo actual;
  ResumirNodoDeLectura(estado, nodo, actual);
  // Leniency goes one way: a 0 in the call's node passes against a stored 2, but a 2 fails against
  // a stored 0.
  auto igual = [&](uint8_t a, uint8_t g) { return a == g || (indulgente && a == 0); };
  return SubcategoriasCompatibles(actual.Subcategoria, guardado.Subcategoria) &&
         igual(actual.PrimerRasgo, guardado.PrimerRasgo) &&
         igual(actual.GeneroDeEntrada, guardado.GeneroDeEntrada);
}

bool CoincidePersonaGeneroYTipo(const TNodoEsp* nodo, const ResumenPersonal& guardado) {
  // The summary's fields read straight off the node: asked for every
  // personal node of every entry compared.
  if (nodo == nullptr) return guardado == ResumenPersonal();
  return guardado.Presente == 1 && guardado.Persona == nodo->Persona && guardado.Genero == nodo->Genero &&
         guardado.TipoSemantico == nodo->TipoSemantico;
}

TColeccion* CrearTablaMemo() { return new TColeccion(50, 10); }

// Frees each position's chain before its item, then the collection. The pointer ends as null,
// which makes later lookups miss and later stores discard what they are given.
void LiberarTablaMemo(TRegGlobalEsp* estado, TColeccion*& tabla) {
  if (tabla == nullptr) return;
  for (int32_t i = 0; i < tabla->Count; ++i) {
    auto* item = static_cast<TPosicionMemo*>(tabla->ObtenerEn(static_cast<uint16_t>(i)));
    if (item == nullptr) continue;
    LiberarCadenaDeMemo(estado, item->Entradas);
    delete item;
  }
  tabla->Vaciar();
  delete tabla;
  tabla = nullptr;
}

// A linear search that also accepts a null table, so callers need not check for one.
TPosicionMemo* BuscarEntradaDeMemoPorPosicion(TColeccion* tabla, int32_t posicion) {
  if (tabla == nullptr) return nullptr;
  for (int32_t i = 0; i < tabla->Count; ++i) {
    auto* item = static_cast<TPosicionMemo*>(tabla->ObtenerEn(static_cast<uint16_t>(i)));
    if (item != nullptr && item->Posicion == posicion) return item;
  }
  return nullptr;
}

void AgregarEntradaMemo(TEntradaMemo*& cadena, TNodoEsp* resultado, uint8_t tipo,
                        TFirmaMemo* firma) {
  // The new entry goes in front, so a search meets the most recent match first.
  cadena = new TEntradaMemo{resultado, cadena, tipo, firma};
}

// Takes ownership of the signature and the copy on every path, including refusal and exceptions;
// the caller must not free either afterwards.
void GuardarEnMemo(TRegGlobalEsp* estado, TColeccion*& tabla, int32_t posicion, TFirmaMemo* firma,
                   uint8_t tipo, TNodoEsp* copia) {
  auto descartar = [&] {
    LiberarFirmaMemo(estado, firma, tipo);
    LiberarListaDeNodos(estado, copia);
  };
  // Between parses there is no table and nothing is kept.
  if (tabla == nullptr) return descartar();
  try {
    TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(tabla, posicion);
    if (item == nullptr) {
      item = new TPosicionMemo{posicion, nullptr};
      // An unchanged count is how a refused item is noticed; the table did not take it, so it is
      // deleted here.
      const int32_t antes = tabla->Count;
      tabla->Agregar(item);
      if (tabla->Count == antes) {  // the 16-bit table is full
        delete item;
        return descartar();
      }
    }
    AgregarEntradaMemo(item->Entradas, copia, tipo, firma);
  } catch (...) {
    descartar();
    throw;
  }
}

void LiberarCadenaDeMemo(TRegGlobalEsp* estado, TEntradaMemo*& cadena) {
  while (cadena != nullptr) {
    TEntradaMemo* e = cadena;
    // The signature is freed under the entry's own kind, and the next link is read before the
    // entry is deleted.
    LiberarFirmaMemo(estado, e->Firma, e->Tipo);
    cadena = e->Siguiente;
    LiberarListaDeNodos(estado, e->Resultado);
    delete e;
  }
}

void LiberarFirmaMemo(TRegGlobalEsp* estado, TFirmaMemo*& firma, uint8_t tipo) {
  // A kind outside 1 to 10 frees nothing, in step with CrearFirmaMemo, which makes no signature
  // for such a kind.
  if (firma == nullptr || tipo < 1 || tipo > 10) return;
  LiberarListaDeNodos(estado, firma->CopiaDeNodo);
  delete firma->Contexto;
  delete firma;
  firma = nullptr;
}

// Reduces the call's arguments to values that outlast its nodes. The caller owns the result, which
// is null for kinds outside 1 to 10.
TFirmaMemo* CrearFirmaMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion,
                           const TLlamadaMemo& llamada) {
  if (tipo < 1 || tipo > 10) return nullptr;
  const TFormaDeFirma& forma = kFormas[tipo];
  auto* f = new TFirmaMemo();
  try {
    f->Tipo = tipo;
    f->Posicion = posicion;
    f->EstadoDePosicion = ObtenerPosicionInicialDePalabra(estado, posicion);
    // Always stores the kind's full count: a complement group call giving 6 bytes yields those 6
    // followed by 7 zeros.
    for (std::size_t i = 0; i < forma.Bytes; ++i) f->Bytes.push_back(Tomar(llamada.Bytes, i));
    for (std::size_t i = 0; i < forma.Enteros; ++i) f->Enteros.push_back(Tomar(llamada.Enteros, i));
    if (forma.Texto && llamada.Texto != nullptr) {
      f->HayTexto = true;
      f->Texto = llamada.Texto;
    }
    for (std::size_t i = 0; i < forma.Personales; ++i) {
      ResumenPersonal r;
      ResumirPersonaGeneroYTipo(NodoPersonal(llamada, i), r);
      f->Personales.push_back(r);
    }
    ResumirNodoDeLectura(estado, llamada.Resumido, f->Nodo);
    if (forma.Par && llamada.Par != nullptr) {
      f->Contexto = CrearResumenDeContexto(estado, llamada.Par->Contexto1, llamada.Par->Contexto2,
                                           llamada.Par->Valor1, llamada.Par->Valor2);
    }
    if (forma.Copia) CopiarArbol(estado, llamada.Copiado, f->CopiaDeNodo, false, nullptr);
    // Computed last, because it reads the fields filled in above.
    f->Huella = HuellaDeFirma(*f);
    f->ConHuella = true;
  } catch (...) {
    LiberarFirmaMemo(estado, f, tipo);
    throw;
  }
  return f;
}

uint32_t BytesPropiosDeMemo(uint8_t tipo) { return tipo <= 10 ? kBytesPropios[tipo] : 0; }

// Must feed the same values in the same order as HuellaDeFirma; a change to one without the other
// would make equal calls look different. Kinds outside 1 to 10 give 0.
uint64_t HuellaDeLlamadaMemo(uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada) {
  if (tipo < 1 || tipo > 10) return 0;
  const TFormaDeFirma& forma = kFormas[tipo];
  const uint32_t propios = kBytesPropios[tipo];
  THuella h;
  h.Agregar(tipo);
  h.Agregar(static_cast<uint32_t>(posicion));
  AgregarBytes(h, llamada.Bytes.data(), llamada.Bytes.size(), forma.Bytes, propios);
  for (std::size_t i = 0; i < forma.Enteros; ++i) h.Agregar(static_cast<uint32_t>(Tomar(llamada.Enteros, i)));
  for (std::size_t i = 0; i < forma.Personales; ++i) h.AgregarPersonal(NodoPersonal(llamada, i));
  h.AgregarNodo(llamada.Resumido != nullptr, llamada.Resumido != nullptr ? llamada.Resumido->PrimeraPalabra : 0);
  if (forma.Par) {
    const TParDeContexto* par = llamada.Par;
    h.Agregar(par != nullptr ? 1u : 0u);
    if (par != nullptr) {
      h.AgregarNodo(par->Contexto1 != nullptr, par->Contexto1 != nullptr ? par->Contexto1->PrimeraPalabra : 0);
      h.AgregarPersonal(par->Contexto2);
      // Only the first value is mixed in, since the second may match by compatibility rather than
      // equality.
      h.Agregar(par->Valor1);
    }
  }
  return h.Valor();
}

// Cheap comparisons come first and those that query the dictionary state later. Differences in the
// bytes marked in propios are let through, so a caller passing that mask has to judge them itself.
bool CoincideFirmaMemo(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                       const TLlamadaMemo& llamada, bool indulgente, uint32_t propios,
                       bool parCompatible) {
  if (firma.Tipo < 1 || firma.Tipo > 10) return false;
  const TFormaDeFirma& forma = kFormas[firma.Tipo];
  if (firma.Posicion != posicion) return false;
  // Every entry of the position passes here: the bytes the call gives are
  // compared straight, the ones it leaves out against 0, and a kind's own
  // bytes only when they differ.
  const std::size_t guardados = firma.Bytes.size();
  const std::size_t dados = std::min(guardados, llamada.Bytes.size());
  // The bound keeps the shift within the 32 bits of the mask.
  const auto propio = [propios](std::size_t i) { return i < 32 && (propios & (1u << i)) != 0; };
  for (std::size_t i = 0; i < dados; ++i) {
    if (firma.Bytes[i] != llamada.Bytes[i] && !propio(i)) return false;
  }
  for (std::size_t i = dados; i < guardados; ++i) {
    if (firma.Bytes[i] != 0 && !propio(i)) return false;
  }
  for (std::size_t i = 0; i < firma.Enteros.size(); ++i) {
    if (firma.Enteros[i] != Tomar(llamada.Enteros, i)) return false;
  }
  // The word's place in the original table is searched for, so it is asked
  // only of an entry whose arguments already match.
  if (firma.EstadoDePosicion != ObtenerPosicionInicialDePalabra(estado, posicion)) return false;
  if (forma.Texto) {
    // A complement group call without text accepts an entry whatever its text; for the other kinds
    // that keep text, both must have it or both lack it.
    const bool comparar = llamada.Texto != nullptr || firma.Tipo != 4;
    if (comparar && (firma.HayTexto != (llamada.Texto != nullptr) ||
                     (firma.HayTexto && !TextosIguales(firma.Texto, llamada.Texto)))) {
      return false;
    }
  }
  for (std::size_t i = 0; i < firma.Personales.size(); ++i) {
    if (!CoincidePersonaGeneroYTipo(NodoPersonal(llamada, i), firma.Personales[i])) return false;
  }
  if (!CoincideResumenDeNodo(estado, llamada.Resumido, firma.Nodo, indulgente)) return false;
  if (forma.Par) {
    const TParDeContexto* par = llamada.Par;
    const TResumenDeContexto* r = firma.Contexto;
    // Once this passes, a stored context guarantees a pair in the call, so the accesses below
    // cannot meet a null pair.
    if ((par == nullptr) != (r == nullptr)) return false;
    if (r != nullptr &&
        (!CoincideResumenDeNodo(estado, par->Contexto1, r->Resumen1, indulgente) ||
         !CoincidePersonaGeneroYTipo(par->Contexto2, r->Resumen2) || par->Valor1 != r->Valor1 ||
         (parCompatible ? !TiposDeClausulaCompatibles(par->Valor2, r->Valor2)
                        : par->Valor2 != r->Valor2))) {
      return false;
    }
  }
  return true;
}

// True means the call was remembered, not that it succeeded: a stored failure also gives true,
// with a null result.
bool BuscarEnMemo(TRegGlobalEsp* estado, TColeccion* tabla, uint8_t tipo, int32_t posicion,
                  const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado) {
  resultado = nullptr;
  TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(tabla, posicion);
  if (item == nullptr) return false;
  for (const TEntradaMemo* e = item->Entradas; e != nullptr; e = e->Siguiente) {
    if (e->Tipo != tipo || e->Firma == nullptr) continue;
    // Only entries holding a result are matched leniently; a remembered failure must match
    // strictly, or it could block an attempt that differs.
    if (!CoincideFirmaMemo(estado, *e->Firma, posicion, llamada, e->Resultado != nullptr)) continue;
    CopiarArbol(estado, e->Resultado, resultado, true, padre);
    return true;
  }
  return false;
}

// Stores a copy, so the result stays with the caller. A null result records a failure, and a kind
// without a table is ignored.
void RecordarEnMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada,
                    const TNodoEsp* resultado) {
  if (estado == nullptr || tipo < 1 || tipo > static_cast<uint8_t>(estado->Memos.size())) return;
  TNodoEsp* copia = nullptr;
  if (resultado != nullptr) CopiarArbol(estado, resultado, copia, true, nullptr);
  TFirmaMemo* firma = nullptr;
  try {
    // If building the signature throws, nothing else owns the copy yet, so it is freed here.
    firma = CrearFirmaMemo(estado, tipo, posicion, llamada);
  } catch (...) {
    LiberarListaDeNodos(estado, copia);
    throw;
  }
  // Outside the try block because GuardarEnMemo frees both on failure; catching here as well would
  // free the copy twice.
  GuardarEnMemo(estado, estado->Memos[tipo - 1], posicion, firma, tipo, copia);
}

void TerminarFraseEnMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion,
                         const TLlamadaMemo& llamada, TNodoEsp* frase, bool exito,
                         bool devolverCoordinador, int32_t& fin) {
  if (exito) {
    // Gives back a coordinator taken at the end of the phrase: an end at word 7 becomes 6, for the
    // caller as well.
    if (devolverCoordinador) --fin;
    frase->ConFraseNominal = 1;
    frase->UltimaPalabra = fin;
  }
  // Comes after the fields are set so that the stored copy carries them. On failure the phrase is
  // neither stored nor freed here, and the end is left unchanged.
  RecordarEnMemo(estado, tipo, posicion, llamada, exito ? frase : nullptr);
}

}  // namespace parlino
