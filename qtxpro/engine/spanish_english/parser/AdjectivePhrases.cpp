#include "qtxpro/engine/spanish_english/parser/AdjectivePhrases.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/HeadNounModifiers.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {



// A determinerless noun group starts at the position (only the answer).
bool EmpiezaGrupoSinDeterminantes(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel) {
  TArgumentosDeGrupoNominal a;
  a.Nivel = nivel;
  a.SinDeterminantes = true;
  a.SoloPrueba = true;
  TConcordanciaDeGrupo concordancia;
  TNodoEsp* n = nullptr;
  const bool hay = ReconocerGrupoNominal(ctx, e, p, a, n, concordancia);
  LiberarListaDeNodos(e, n);
  return hay;
}

TNodoEsp* GrupoNominalEn(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel) {
  TArgumentosDeGrupoNominal a;
  a.Nivel = nivel;
  TConcordanciaDeGrupo concordancia;
  TNodoEsp* n = nullptr;
  if (!ReconocerGrupoNominal(ctx, e, p, a, n, concordancia)) LiberarListaDeNodos(e, n);
  return n;
}

bool EsCoordinador(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, char& letra) {
  if (PalabraPuedeSerCategoria(ctx, e, p, 'B', 1)) {
    letra = 'B';
    return true;
  }
  if (PalabraPuedeSerCategoria(ctx, e, p, ',', 0)) {
    letra = ',';
    return true;
  }
  return false;
}

bool EsTodo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, char letra) {
  return PalabraPuedeSerCategoriaConForma(ctx, e, p, letra, 0, {"todo", "todos", "toda", "todas"});
}

// A pending "y" or comma: its word and reading.
struct TNexo {
  char letra = 0;
  int32_t palabra = -1;
  uint8_t lectura = 0;
};

void AgregarNexo(TRegGlobalEsp* e, TNodoEsp* padre, TNexo& nexo) {
  AgregarCoordinadorPendiente(e, padre, nexo.letra, nexo.lectura, nexo.palabra);
}

// "como" + noun phrase at the position: a preposition leaf and the phrase's
// members go into the node; the position passes them.
bool TomarComo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* nodo, int32_t& p, int32_t nivel) {
  if (!PalabraPuedeSerCategoriaConForma(ctx, e, p, 'G', 0, {"como"})) return false;
  const uint8_t lectura = e->LecturaSeleccionada;
  TArgumentosDeFraseNominal a;
  a.Nivel = nivel;
  TNodoEsp* frase = nullptr;
  if (!ReconocerFraseNominalEspanola(ctx, e, p + 1, frase, a) || frase == nullptr) return false;
  AgregarHijo(nodo, CrearHojaDePalabra(e, nodo::kPreposicion, p, lectura));
  TrasladarHijosANodo(e, frase, nodo);
  p += 1 + ContarPalabrasDeNodo(frase);
  LiberarListaDeNodos(e, frase);
  return true;
}

}  // namespace

bool EsNumeroCompatible(const TRegGlobalEsp* e, int32_t p, uint8_t persona, uint8_t lectura) {
  if (persona == 0 || persona == 10) return true;
  const uint8_t numero = ObtenerNumeroDeFormaDeLectura(e, p, lectura);
  if (numero == 0) return true;
  return numero == (persona <= 3 ? 1 : 2);
}

bool PuedeSerAdverbioDeModo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p) {
  if (PalabraPuedeSerCategoria(ctx, e, p, 'F', 7)) return false;
  // Every list asks it at the word after its members: without an adverb
  // reading the adverb tests below answer no and change nothing.
  if (!PalabraPuedeTenerLetra(e, p, 'C') || EsLocucionDeLimite(ctx, e, p)) return false;
  if (PalabraPuedeSerCategoriaConDatoDeTraduccion(ctx, e, p, 'C', 0, 1)) return true;
  const int32_t n = ObtenerNumeroDeLecturas(e, p);
  for (int32_t r = 0; r < n; ++r) {
    if (ObtenerParteDeOracionDeLectura(e, p, r) != PartOfSpeech::Adverb) continue;
    if (TerminaFormaEspanolaDeLecturaEn(e, p, r, 5, "mente") || ObtenerLongitudDeExpresion(e, p, r) > 0) {
      return true;
    }
    if (LecturaTieneFormaEspanola(e, p, static_cast<uint8_t>(r), "mucho") &&
        !PalabraPuedeSerCategoria(ctx, e, p + 1, 'H', 0)) {
      return true;
    }
  }
  return false;
}

bool ReconocerFraseAdjetivalEspanola(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                     const TArgumentosDeFraseAdjetival& a, TNodoEsp*& salida) {
  salida = nullptr;
  if (e == nullptr) return false;
  TNodoPropio frase(e, CrearNodo(e, nodo::kComparacion, 0));
  TNodoEsp* f = frase.get();
  f->PrimeraPalabra = posicion;
  int32_t p = posicion;
  TNexo nexo;
  bool ultimoFueNexo = false;
  bool comparacion = false;
  bool tomado = false;
  for (;;) {
    bool tomadoAhora = false;
    // An adjective that a determinerless noun group follows belongs to it.
    if (!a.Parada && PuedeSerAdjetivoCalificativo(ctx, e, p) &&
        !(PuedeSerAdverbioDeGrado(ctx, e, p) && PuedeSerAdjetivoCalificativo(ctx, e, p + 1)) &&
        EmpiezaGrupoSinDeterminantes(ctx, e, p + 1, a.Nivel)) {
      bool sujetoPropio = false;
      if (a.ComprobarVerbo && a.Verbo != nullptr) {
        uint8_t persona = 0;
        uint8_t marca = 0;
        const uint8_t guardada = e->LecturaSeleccionada;
        sujetoPropio = PuedeSerVerboConcordante(ctx, e, p + 1, a.Verbo, 0, persona, marca, true, false, 0,
                                                false, -1, false);
        e->LecturaSeleccionada = guardada;
      }
      if (!sujetoPropio) break;
    }
    if (PuedeSerAdverbioDeGrado(ctx, e, p)) {
      const uint8_t adverbio = e->LecturaSeleccionada;
      if (PuedeSerAdjetivoCalificativo(ctx, e, p + 1) &&
          EsNumeroCompatible(e, p + 1, a.Persona, e->LecturaSeleccionada)) {
        AgregarNexo(e, f, nexo);
        AgregarHijo(f, CrearHojaDePalabra(e, nodo::kAdverbio, p, adverbio));
        if (LecturaTieneFormaEspanola(e, p, adverbio, "m\xE1s") ||
            LecturaTieneFormaEspanola(e, p, adverbio, "menos")) {
          comparacion = true;
        }
        ++p;
      }
    }
    if (PuedeSerAdjetivoCalificativo(ctx, e, p)) {
      uint8_t lectura = e->LecturaSeleccionada;
      if (EsNumeroCompatible(e, p, a.Persona, lectura)) {
        if (a.Persona != 0 && ObtenerTiempoVerbalDeLectura(e, p, lectura) == 20 &&
            PalabraPuedeSerCategoriaConTiempo(ctx, e, p, 'A', 0, 0, 0)) {
          const uint8_t r = e->LecturaSeleccionada;
          const uint8_t sub = ObtenerSubcategoriaDeLectura(e, p, r);
          if ((sub == 1 || sub == 10 || sub == 11) && EsNumeroCompatible(e, p, a.Persona, r)) lectura = r;
        }
        AgregarNexo(e, f, nexo);
        AgregarHijo(f, CrearHojaDePalabra(e, nodo::kAdjetivo, p, lectura));
        f->Genero = ObtenerGeneroDeFormaDeLectura(e, p, lectura);
        f->TipoSemantico = ObtenerTipoSemanticoDeRestriccion(e, p, lectura);
        ++p;
        tomadoAhora = tomado = true;
      }
    }
    if (!tomadoAhora) {
      // A coordinator nothing follows is given back.
      if (ultimoFueNexo) p = nexo.palabra;
      break;
    }
    ultimoFueNexo = false;
    char letra = 0;
    if (EsCoordinador(ctx, e, p, letra)) {
      nexo = {letra, p, e->LecturaSeleccionada};
      ultimoFueNexo = true;
      ++p;
      continue;
    }
    if (comparacion && PalabraPuedeSerCategoriaConForma(ctx, e, p, 'G', 0, {"que"})) {
      const uint8_t que = e->LecturaSeleccionada;
      if (TNodoEsp* grupo = GrupoNominalEn(ctx, e, p + 1, a.Nivel); grupo != nullptr) {
        AgregarHijo(f, CrearHojaDePalabra(e, nodo::kPreposicion, p, que));
        p += 1 + ContarPalabrasDeNodo(grupo);
        AgregarHijo(f, grupo);
      }
    }
    break;
  }
  if (!tomado) return false;
  f->UltimaPalabra = p;
  salida = frase.Soltar();
  return true;
}

namespace {

// The split test can only keep a split at a word that can be a preposition;
// anywhere else it would undo the expression and join it again for nothing,
// at every list asked there.
bool PuedeAbrirFrasePreposicional(const TRegGlobalEsp* e, int32_t p) {
  const int32_t n = ContarLecturasDePalabra(e, p);
  for (int32_t r = 0; r < n; ++r) {
    if (ObtenerParteDeOracionDeLectura(e, p, r) == PartOfSpeech::Preposition) return true;
  }
  return false;
}

// The predicative-list question asked last on the thread: the state, the
// table and list-change count the print of the readings from its word on
// was taken at, and where its kept list stands (SIZE_MAX not known).
struct TUltimaLista {
  const TRegGlobalEsp* Estado = nullptr;
  const TColeccion* Tabla = nullptr;
  uint64_t Colecciones = UINT64_MAX;
  int32_t Palabra = -1;
  uint32_t Lecturas = 0;  // the print of the readings from the word on
  size_t Indice = SIZE_MAX;
};
thread_local TUltimaLista ultimaLista;

// `persona` is the verb's person when the verb is "ser", else 0.
bool ListaDePredicativos(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                         const TArgumentosDeListaDePredicativos& a, uint8_t persona, TNodoEsp*& salida) {
  TNodoPropio lista(e, CrearNodo(e, nodo::kAdverbial, 0));
  TNodoEsp* l = lista.get();
  l->PrimeraPalabra = posicion;
  int32_t p = posicion;
  TNexo nexo;
  if (PalabraPuedeSerCategoria(ctx, e, p, ',', 0)) {
    nexo = {',', p, e->LecturaSeleccionada};
    ++p;
  }
  const TNodoEsp* v = a.Verbo;
  if (a.AdjetivosPermitidos && EsAdverbioDeAproximacion(ctx, e, p) &&
      PuedeSerAdjetivoCalificativoConSer(ctx, e, p + 1)) {
    return false;
  }
  char miembro = 'C';
  bool tomado = false;
  for (;;) {
    uint8_t lectura = 0;
    bool candidato = false;
    // The two tests of letters the word mostly has no reading of, which
    // answer no and change nothing: its letters are read again only after a
    // test ran.
    uint32_t letras = LetrasPosiblesDePalabra(e, p);
    bool todoAntesDeArticulo = false;
    if ((letras & LetraDeCategoria('A')) != 0) {
      todoAntesDeArticulo = EsTodo(ctx, e, p, 'A') && (PalabraPuedeSerCategoria(ctx, e, p + 1, 'I', 1) ||
                                                       PalabraPuedeSerCategoria(ctx, e, p + 1, 'F', 0));
      letras = LetrasPosiblesDePalabra(e, p);
    }
    // "como" is the list's own preposition before a noun phrase, no member.
    const bool como = (letras & LetraDeCategoria('G')) != 0 &&
                      PalabraPuedeSerCategoriaConForma(ctx, e, p, 'G', 0, {"como"});
    if (!como && PuedeSerAdverbioDeModo(ctx, e, p) && !todoAntesDeArticulo) {
      PalabraPuedeSerCategoria(ctx, e, p, 'C', 0);
      lectura = e->LecturaSeleccionada;
      candidato = true;
    } else if (a.AdjetivosPermitidos && PalabraPuedeSerCategoria(ctx, e, p, 'A', 0)) {
      lectura = e->LecturaSeleccionada;
      const bool soloParticipio = !PalabraPuedeSerCategoriaConTiempo(ctx, e, p, 'A', 0, 0, 0) &&
                                  PalabraPuedeSerCategoriaConTiempo(ctx, e, p, 'A', 20, 0, 0);
      const bool trasPreposicionDelVerbo = v != nullptr && v->PalabraReferencia >= 0 && p == v->PalabraReferencia + 1;
      candidato = !soloParticipio && !EsTodo(ctx, e, p, 'A') && !DebeDeshacerExpresionConDe(ctx, e, nullptr, p) &&
                  !trasPreposicionDelVerbo && ObtenerNumeroDeFormaDeLectura(e, p, lectura) != 2 &&
                  ObtenerGeneroDeFormaDeLectura(e, p, lectura) != 2;
      if (candidato) {
        miembro = 'A';
        candidato = !EmpiezaGrupoSinDeterminantes(ctx, e, p + 1, a.Nivel) &&
                    ObtenerSubcategoriaDeLectura(e, p, lectura) != 8;
      }
    }
    if (!candidato) break;
    if (a.CompararNivel && a.AdjetivosPermitidos && !PalabraPuedeSerCategoriaConForma(ctx, e, p, 'H', 0, {"bien"}) &&
        PalabraPuedeSerCategoria(ctx, e, p, 'H', 0) &&
        ObtenerNivelDeLectura(e, p, e->LecturaSeleccionada) < ObtenerNivelDeLectura(e, p, lectura)) {
      break;
    }
    // A multi-word member that opens a longer prepositional phrase ("en
    // casa de Juan" read past "en casa") stays split and ends the list, a
    // pending coordinator or not: its expression reading no longer stands.
    // The test puts back an expression it keeps.
    bool deshecha = false;
    if (PuedeAbrirFrasePreposicional(e, p) &&
        DebeDeshacerExpresionPorFrasePreposicional(ctx, e, p, deshecha, a.Nivel, lectura)) {
      break;
    }
    if (!EsNumeroCompatible(e, p, persona, lectura) &&
        (nexo.letra == 0 || PalabraPuedeSerCategoria(ctx, e, p + 1, ',', 0))) {
      break;
    }
    AgregarNexo(e, l, nexo);
    AgregarHijo(l, CrearHojaDePalabra(e, miembro == 'C' ? nodo::kAdverbio : nodo::kAdjetivo, p, lectura));
    tomado = true;
    ++p;
    if (PalabraPuedeSerCategoria(ctx, e, p, ',', 0)) {
      AgregarHijo(l, CrearHojaDePalabra(e, nodo::kComa, p, e->LecturaSeleccionada));
      ++p;
    }
    TomarComo(ctx, e, l, p, a.Nivel);
    char letra = 0;
    if (EsCoordinador(ctx, e, p, letra)) {
      const uint8_t lecturaNexo = e->LecturaSeleccionada;
      if (PalabraPuedeSerCategoria(ctx, e, p + 1, 'C', 0) &&
          ObtenerRasgoDeSubcategoriaDeLectura(e, p + 1, e->LecturaSeleccionada) != 1) {
        nexo = {letra, p, lecturaNexo};
        ++p;
      }
    }
  }
  if (a.AdjetivosPermitidos && !tomado) tomado = TomarComo(ctx, e, l, p, a.Nivel);
  if (!tomado) return false;
  l->UltimaPalabra = nexo.letra != 0 ? p - 1 : p;
  salida = lista.Soltar();
  return true;
}

}  // namespace

bool ReconocerListaDePredicativos(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t posicion,
                                  const TArgumentosDeListaDePredicativos& a, TNodoEsp*& salida) {
  salida = nullptr;
  if (e == nullptr) return false;
  // The clause builder asks the list at the start of every attempt of every
  // clause type, and the complement collector after every verb reading,
  // again and again at the same word: a parse remembers the answers while
  // the word table stands. Of the verb the list reads only the person of a
  // "ser" and the word its continuation preposition stands at; the selected
  // reading found is part of the question (a failed test leaves it as it
  // was) and the one left part of the answer. A list whose own test changed
  // the table is not kept; between parses (no memo tables) nothing is.
  const TNodoEsp* v = a.Verbo;
  const uint8_t persona =
      v != nullptr && LecturaTieneFormaEspanola(e, v->PrimeraPalabra, v->LecturaElegida, "ser") ? v->PersonaVerbo : 0;
  if (e->Memos[0] == nullptr) return ListaDePredicativos(ctx, e, posicion, a, persona, salida);
  TListaDePredicativosRecordada r;
  r.Pregunta = {.Palabra = posicion,
                .Nivel = a.Nivel,
                .CompararNivel = a.CompararNivel,
                .AdjetivosPermitidos = a.AdjetivosPermitidos,
                .PersonaDeSer = persona,
                .PreposicionDelVerbo = v != nullptr && v->PalabraReferencia >= 0 ? v->PalabraReferencia : -1,
                .SeleccionadaAntes = e->LecturaSeleccionada,
                .Cambios = e->CambiosDeExpresiones};
  // The builder mostly asks the same question many times over: the print of
  // the readings is taken again only when the table or some list's count or
  // slots changed since the last question at the word (the print reads
  // nothing else), and the list found last is tried first (no two kept lists
  // hold the same question, so it is the one the search would find).
  TUltimaLista& u = ultimaLista;
  const uint64_t colecciones = LeerCambiosDeColecciones();
  if (u.Estado != e) u.Indice = SIZE_MAX;
  if (u.Estado != e || u.Tabla != e->TablaActual || u.Colecciones != colecciones || u.Palabra != posicion) {
    u.Estado = e;
    u.Tabla = e->TablaActual;
    u.Colecciones = colecciones;
    u.Palabra = posicion;
    u.Lecturas = HuellaDeLecturasDesde(e, posicion);
  }
  r.Pregunta.Lecturas = u.Lecturas;
  const size_t anterior = u.Indice;
  auto respuesta = [&](const TListaDePredicativosRecordada& g) {
    if (g.Lista != nullptr) CopiarArbol(e, g.Lista, salida, false, nullptr);
    e->LecturaSeleccionada = g.SeleccionadaDespues;
    return salida != nullptr;
  };
  // The lists kept stand in word order, those of one word in the order they
  // were asked, so a question reads only its own word's.
  std::vector<TListaDePredicativosRecordada>& guardadas = e->ListasDePredicativos;
  if (anterior < guardadas.size() && guardadas[anterior].Pregunta == r.Pregunta) return respuesta(guardadas[anterior]);
  for (auto g = std::lower_bound(guardadas.begin(), guardadas.end(), posicion,
                                 [](const TListaDePredicativosRecordada& x, int32_t w) { return x.Pregunta.Palabra < w; });
       g != guardadas.end() && g->Pregunta.Palabra == posicion; ++g) {
    if (g->Pregunta == r.Pregunta) {
      u.Indice = static_cast<size_t>(g - guardadas.begin());
      return respuesta(*g);
    }
  }
  const bool hallada = ListaDePredicativos(ctx, e, posicion, a, persona, salida);
  // The test may have asked lists of its own, and moved the last question on.
  u.Estado = nullptr;
  if (e->CambiosDeExpresiones != r.Pregunta.Cambios || HuellaDeLecturasDesde(e, posicion) != r.Pregunta.Lecturas) {
    return hallada;
  }
  r.SeleccionadaDespues = e->LecturaSeleccionada;
  if (salida != nullptr) CopiarArbol(e, salida, r.Lista, false, nullptr);
  try {
    // The test itself may have kept lists of its own meanwhile.
    guardadas.insert(std::upper_bound(guardadas.begin(), guardadas.end(), posicion,
                                      [](int32_t w, const TListaDePredicativosRecordada& x) { return w < x.Pregunta.Palabra; }),
                     r);
  } catch (...) {
    LiberarListaDeNodos(e, r.Lista);
    throw;
  }
  return hallada;
}

}  // namespace parlino
