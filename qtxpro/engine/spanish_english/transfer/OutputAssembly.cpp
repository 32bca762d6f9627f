#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/UnitText.h"

namespace parlino {

namespace {

const char* Texto(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }
bool Vacio(const TTira& t) { return *Texto(t) == '\0'; }

char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IgualSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Minuscula(a[i]) != Minuscula(b[i])) return false;
  }
  return true;
}

bool TerminaEn(const std::string& s, std::string_view fin) {
  return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// Appends a unit's text to the sentence, a blank between two texts, but
// none inside brackets: "(published in 2020)".
void Anexar(std::string& salida, const TTira& unidad) {
  if (Vacio(unidad)) return;
  if (!salida.empty() && !UnenSinBlanco(salida.back(), *Texto(unidad))) salida += ' ';
  salida += Texto(unidad);
}

// The word-level nodes of the transfer tree in output order, without
// descending below one, as a chain of detached copies.
void ReunirUnidades(TRegGlobalEsp* estado, const TNodoEsp* nodo, TNodoEsp**& fin) {
  for (const TNodoEsp* n = nodo; n != nullptr; n = n->Siguiente) {
    if (nodo::EsHoja(n->Tipo)) {
      CopiarNodoSolo(estado, n, *fin, nullptr);
      fin = &(*fin)->Siguiente;
    } else {
      ReunirUnidades(estado, n->PrimerHijo, fin);
    }
  }
}

TNodoEsp* NodoDeUnidad(TRegGlobalEsp* estado, int32_t n) {
  if (estado == nullptr || n < 0) return nullptr;
  return BuscarNodoDePalabra(estado->ArbolDeTransferencia, n);
}

// The sentence's first word that is said: when the first Spanish word is
// not ("la vida es bella", "Life is beautiful"), the next takes the capital.
bool SeDice(const TNodoEsp* n) {
  return n->Oculto == 0 || !Vacio(n->TextoAntes) || !Vacio(n->TextoDespues);
}

TNodoEsp* PrimeraUnidadDicha(TNodoEsp* lista) {
  for (TNodoEsp* u = lista; u != nullptr; u = u->Siguiente) {
    if (SeDice(u)) return u;
  }
  return lista;
}

TNodoEsp* PrimeraHojaDicha(TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (nodo::EsHoja(n->Tipo)) {
      if (SeDice(n)) return n;
    } else if (TNodoEsp* h = PrimeraHojaDicha(n->PrimerHijo)) {
      return h;
    }
  }
  return nullptr;
}

// English words beginning with an "h" that is not said, with what they
// make ("hours", "honestly", "honourable", "heiress").
constexpr std::string_view kHMuda[] = {"hour", "honest", "honor", "honour", "heir"};

bool CabeEn16(int32_t v) { return v >= -1 && v <= std::numeric_limits<int16_t>::max(); }

}  // namespace

bool UnenSinBlanco(char ultimoEscrito, char primeroQueSigue) {
  return ultimoEscrito == ' ' || ultimoEscrito == '(' || ultimoEscrito == '[' || primeroQueSigue == ')' ||
         primeroQueSigue == ']' || primeroQueSigue == ' ';
}

bool AjustarArticuloYToRepetido(TRegGlobalEsp*, TTira& actual, TTira& siguiente) {
  std::string p = Texto(actual);
  std::string q = Texto(siguiente);
  const char c = q.empty() ? '\0' : q[0];
  // A word whose "h" is not said takes "an" as a vowel does ("an hour").
  const bool hMuda = std::any_of(std::begin(kHMuda), std::end(kHMuda),
                                 [&](std::string_view h) { return q.starts_with(h); });
  const bool vocal = c == 'a' || c == 'e' || c == 'i' || c == 'o' || hMuda;
  if (IgualSinMayusculas(p, "an")) {
    if (!vocal) p.resize(1);
  } else if (IgualSinMayusculas(p, "a")) {
    if (vocal) p += 'n';
  } else if (p.size() > 3 && TerminaEn(p, " an")) {
    if (!vocal) p.pop_back();
  } else if (p.size() > 2 && TerminaEn(p, " a")) {
    if (vocal) p += 'n';
  }

  bool quitado = false;
  if (p.find_first_not_of(' ') != std::string::npos) {
    p.erase(p.find_last_not_of(' ') + 1);
    const std::size_t blanco = p.rfind(' ');
    const std::string_view ultima =
        blanco == std::string::npos ? std::string_view(p) : std::string_view(p).substr(blanco + 1);
    const std::size_t inicio = q.find_first_not_of(' ');
    const std::size_t corte = inicio == std::string::npos ? std::string::npos : q.find(' ', inicio);
    const std::string_view primera =
        corte == std::string::npos ? std::string_view(q) : std::string_view(q).substr(0, corte);
    if (IgualSinMayusculas(ultima, "to") && IgualSinMayusculas(primera, "to")) {
      q = corte == std::string::npos ? std::string() : q.substr(corte + 1);
      siguiente.AssignString(q);
      quitado = true;
    }
  }
  actual.AssignString(p);
  return quitado;
}

void GenerarTextoIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TTira& texto) {
  texto.AssignPChar("");
  if (estado == nullptr) return;
  TNodoEsp* lista = nullptr;
  TNodoEsp** fin = &lista;
  std::string salida;
  try {
    ReunirUnidades(estado, estado->ArbolDeTransferencia, fin);
    TNodoEsp* u = lista;
    TNodoEsp* primera = PrimeraUnidadDicha(lista);
    TTira p(100, 100);
    TTira q(100, 100);
    if (u != nullptr) GenerarTextoInglesDeNodo(contexto, estado, u, primera, p);
    while (u != nullptr) {
      TNodoEsp* v = u->Siguiente;
      // The sentence looks past empty units for the junction.
      while (v != nullptr) {
        GenerarTextoInglesDeNodo(contexto, estado, v, primera, q);
        if (!Vacio(q)) break;
        u = v;
        v = u->Siguiente;
      }
      if (v != nullptr) AjustarArticuloYToRepetido(estado, p, q);
      Anexar(salida, p);
      if (v == nullptr) break;
      u = v;
      // Joined or not, the next text as repaired is the next unit's text:
      // the repair only changes it when it removes a "to".
      std::swap(p, q);
    }
  } catch (...) {
    LiberarListaDeNodos(estado, lista);
    throw;
  }
  LiberarListaDeNodos(estado, lista);
  // The junction repair trims a unit's trailing blanks only before another
  // unit: a last unit that is a hidden word's text before it ("is ") would
  // leave a blank before the closing mark ("What is ?").
  salida.erase(salida.find_last_not_of(' ') + 1);
  texto.AssignString(salida);
}

TRangosDeAlineacion* ArmarSalidaYAlineacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado) {
  if (estado == nullptr) return nullptr;
  TRangosDeAlineacion* lista = nullptr;
  try {
    std::string texto;
    TTira t(20, 20);
    const int32_t fichas = estado->Fichas == nullptr ? 0 : estado->Fichas->Count;
    // Every token asks which word covers it: the words' readings are taken
    // once for all tokens, not once per token.
    const std::vector<int32_t> cubre = PalabrasQueCubrenPosiciones(estado, fichas);
    for (int32_t i = 0; i < fichas; ++i) {
      const auto inicio = static_cast<int32_t>(texto.size());
      ObtenerTextoDeToken(estado, i, t);
      if (t.CompareTextAnyApostrophe("DUMMY") != 0) texto += Texto(t);
      const auto fin = static_cast<int32_t>(texto.size()) - 1;
      const int32_t w = cubre[static_cast<std::size_t>(i)];
      if (w >= 0) AgregarRangoDeAlineacion(lista, w, inicio, true, fin);
      if (i + 1 < fichas) texto += ' ';
    }

    texto.clear();
    TTira p(100, 100);
    TTira q(100, 100);
    int32_t n = 0;
    const TUnidadesDeSalida unidades(estado->ArbolDeTransferencia);
    bool hay = GenerarPalabraDeSalida(contexto, estado, unidades, n, p);
    while (hay) {
      // Unlike the sentence text, an empty next unit is compared as it is.
      const bool haySiguiente = GenerarPalabraDeSalida(contexto, estado, unidades, n + 1, q);
      if (haySiguiente) AjustarArticuloYToRepetido(estado, p, q);
      Anexar(texto, p);
      // The unit's range starts at its own first character, after the blank
      // that joined it.
      const auto inicio = static_cast<int32_t>(texto.size() - std::strlen(Texto(p)));
      const auto fin = static_cast<int32_t>(texto.size()) - 1;
      const int32_t w = ObtenerPalabraFuenteDeSalida(unidades, n);
      if (w >= 0) {
        if (fin < inicio) {
          AgregarRangoDeAlineacion(lista, w, -1, false, -1);
        } else {
          AgregarRangoDeAlineacion(lista, w, inicio, false, fin);
        }
      }
      ++n;
      // The next unit's text, repaired or not, is what generating it again
      // would give.
      hay = haySiguiente;
      std::swap(p, q);
    }
  } catch (...) {
    LiberarAlineacion(lista);
    throw;
  }
  return lista;
}

bool AgregarRangoDeAlineacion(TRangosDeAlineacion*& lista, int32_t palabra, int32_t inicio,
                              bool fuente, int32_t fin) {
  if (palabra < 0 || palabra > std::numeric_limits<int16_t>::max() || !CabeEn16(inicio) ||
      !CabeEn16(fin)) {
    return false;
  }
  TRangosDeAlineacion** enlace = &lista;
  while (*enlace != nullptr && (*enlace)->Palabra < palabra) enlace = &(*enlace)->Siguiente;
  if (*enlace == nullptr || (*enlace)->Palabra != palabra) {
    auto* nuevo = new TRangosDeAlineacion();
    nuevo->Palabra = static_cast<int16_t>(palabra);
    nuevo->Siguiente = *enlace;
    *enlace = nuevo;
  }
  TRangosDeAlineacion& e = **enlace;
  uint8_t& cuantos = fuente ? e.NumFuente : e.NumDestino;
  if (cuantos >= kRangosPorPalabra) return false;
  auto& inicios = fuente ? e.InicioFuente : e.InicioDestino;
  auto& fines = fuente ? e.FinFuente : e.FinDestino;
  inicios[cuantos] = static_cast<int16_t>(inicio);
  fines[cuantos] = static_cast<int16_t>(fin);
  ++cuantos;
  return true;
}

void LiberarAlineacion(TRangosDeAlineacion*& lista) {
  while (lista != nullptr) {
    TRangosDeAlineacion* e = lista;
    lista = e->Siguiente;
    delete e;
  }
}

bool ObtenerRangosDeAlineacion(const TRangosDeAlineacion* lista, int32_t palabra,
                               TTablaDeRangos& iniciosFuente, TTablaDeRangos& finesFuente,
                               TTablaDeRangos& iniciosDestino, TTablaDeRangos& finesDestino) {
  const TRangosDeAlineacion* e = lista;
  while (e != nullptr && e->Palabra != palabra) e = e->Siguiente;
  if (e == nullptr) {
    iniciosFuente[0] = finesFuente[0] = iniciosDestino[0] = finesDestino[0] = -1;
    return false;
  }
  for (std::size_t i = 0; i < e->NumFuente; ++i) {
    iniciosFuente[i] = e->InicioFuente[i];
    finesFuente[i] = e->FinFuente[i];
  }
  iniciosFuente[e->NumFuente] = finesFuente[e->NumFuente] = -1;
  for (std::size_t i = 0; i < e->NumDestino; ++i) {
    iniciosDestino[i] = e->InicioDestino[i];
    finesDestino[i] = e->FinDestino[i];
  }
  iniciosDestino[e->NumDestino] = finesDestino[e->NumDestino] = -1;
  return true;
}

bool GenerarPalabraDeSalida(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t n,
                            TTira& texto) {
  texto.AssignPChar("");
  TNodoEsp* nodo = NodoDeUnidad(estado, n);
  if (nodo == nullptr) return false;
  TNodoEsp* primera = PrimeraHojaDicha(estado->ArbolDeTransferencia);
  GenerarTextoInglesDeNodo(contexto, estado, nodo,
                           primera != nullptr ? primera : ObtenerPrimeraHoja(estado->ArbolDeTransferencia), texto);
  return true;
}

int32_t ObtenerPalabraFuenteDeSalida(TRegGlobalEsp* estado, int32_t n) {
  const TNodoEsp* nodo = NodoDeUnidad(estado, n);
  return nodo == nullptr ? -1 : nodo->PrimeraPalabra;
}

namespace {

// Past this many units the tree is not a sentence's; the walk gives up
// indexing rather than grow without end.
constexpr int64_t kMaxUnidadesIndexadas = 1 << 16;

}  // namespace

TUnidadesDeSalida::TUnidadesDeSalida(TNodoEsp* arbol) {
  int64_t cursor = 0;
  Indexar(arbol, cursor);
  primeraDicha_ = parlino::PrimeraHojaDicha(arbol);
}

// Mirrors BuscarNodoDePalabra's count: a node takes the units from the
// cursor on that the count would stop at it for, unless a node before it
// took them first.
void TUnidadesDeSalida::Indexar(TNodoEsp* nodo, int64_t& cursor) {
  for (TNodoEsp* x = nodo; x != nullptr; x = x->Siguiente) {
    const bool palabra = nodo::EsHoja(x->Tipo) && x->Insertado == 0 && x->Implicito == 0;
    const bool repuesta = x->Tipo == nodo::kPalabraRepuesta && x->Insertado != 0 &&
                          x->PrimeraPalabra == x->UltimaPalabra;
    if (palabra || repuesta) {
      Reclamar(cursor, cursor + 1, x);
      ++cursor;
    } else if (x->Tipo == nodo::kExpresion) {
      const int64_t palabras = static_cast<int64_t>(x->UltimaPalabra) - x->PrimeraPalabra;
      Reclamar(cursor, std::max(cursor + 1, cursor + palabras), x);
      cursor += palabras;
    } else {
      Indexar(x->PrimerHijo, cursor);
    }
  }
}

void TUnidadesDeSalida::Reclamar(int64_t desde, int64_t hasta, TNodoEsp* nodo) {
  desde = std::max<int64_t>(desde, 0);
  hasta = std::min(hasta, kMaxUnidadesIndexadas);
  for (int64_t k = desde; k < hasta; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (i >= unidades_.size()) unidades_.resize(i + 1, nullptr);
    if (unidades_[i] == nullptr) unidades_[i] = nodo;
  }
}

TNodoEsp* TUnidadesDeSalida::Unidad(int32_t n) const {
  if (n < 0 || static_cast<std::size_t>(n) >= unidades_.size()) return nullptr;
  return unidades_[static_cast<std::size_t>(n)];
}

bool GenerarPalabraDeSalida(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                            const TUnidadesDeSalida& unidades, int32_t n, TTira& texto) {
  texto.AssignPChar("");
  TNodoEsp* nodo = unidades.Unidad(n);
  if (nodo == nullptr) return false;
  TNodoEsp* primera = unidades.PrimeraHojaDicha();
  GenerarTextoInglesDeNodo(contexto, estado, nodo,
                           primera != nullptr ? primera : ObtenerPrimeraHoja(estado->ArbolDeTransferencia), texto);
  return true;
}

int32_t ObtenerPalabraFuenteDeSalida(const TUnidadesDeSalida& unidades, int32_t n) {
  const TNodoEsp* nodo = unidades.Unidad(n);
  return nodo == nullptr ? -1 : nodo->PrimeraPalabra;
}

void ObtenerTextoDeToken(TRegGlobalEsp* estado, int32_t i, TTira& texto) {
  texto.AssignPChar("");
  if (estado == nullptr || estado->Fichas == nullptr || i < 0 || i >= estado->Fichas->Count) return;
  const auto* f = static_cast<const TFicha*>(estado->Fichas->ObtenerEn(static_cast<uint16_t>(i)));
  if (f != nullptr) texto.Assign(f->Texto);
}

}  // namespace parlino
