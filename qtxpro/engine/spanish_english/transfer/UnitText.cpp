#include "qtxpro/engine/spanish_english/transfer/UnitText.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/NounGroupTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// The English prefixes the lexical analysis takes off Spanish words, by index.
constexpr std::array<const char*, 41> kPrefijos = {
    "",      "extra", "bi",    "retro", "uni",   "non",   "pro",   "pre",     "sub",
    "tri",   "anti",  "arch",  "auto",  "hypo",  "meta",  "mono",  "over",    "poly",
    "post",  "semi",  "self",  "vice",  "ex",    "hyper", "infra", "inter",   "re",
    "super", "supra", "trans", "ultra", "under", "counter", "multi", "mis",   "un",
    "maxi",  "mini",  "neo",   "cyber", "e-"};

const char* T(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

bool IgualSinMayusculas(const TTira& t, const char* s) { return t.CompareTextAnyApostrophe(s) == 0; }

// The capital code of the word as the source marks it (its quotation
// level): 2 opens quoted speech.
uint8_t CodigoDeFuente(const TRegGlobalEsp* estado, const TNodoEsp* n) {
  const TLecturaEsp* l = LecturaDePalabra(estado, n->PrimeraPalabra, n->LecturaElegida);
  return l == nullptr ? 0 : static_cast<uint8_t>(l->MarcaDeTramo & 0xFF);
}

std::string Plural(const std::string& s) {
  if (DictionaryLibrary.Pluralizar == nullptr) return s;
  std::vector<char> buffer(s.size() + 21, '\0');
  s.copy(buffer.data(), s.size());
  DictionaryLibrary.Pluralizar(true, buffer.data(), 7, 0, false, false, 0, false);
  buffer.back() = '\0';
  return buffer.data();
}

// The English form and the rewrites a word's Spanish form calls for.
std::string FormaDeHoja(TRegGlobalEsp* estado, const TNodoEsp* n, const TLecturaEsp& l) {
  // A preposition, conjunction or adjective the parse gave an English form
  // of its own (the agent's "by", the "and" of a "como" joining two
  // subjects, the "myself" of an emphatic "mismo") keeps it whatever its
  // shared reading says.
  const bool propia = (n->Tipo == nodo::kPreposicion || n->Tipo == nodo::kConjuncion ||
                       n->Tipo == nodo::kAdjetivo) &&
                      *T(n->Texto1) != '\0';
  std::string forma = propia ? T(n->Texto1) : T(l.FormaInglesa);
  std::string t;
  const bool negada = l.Negada != 0;
  if ((n->Tipo == nodo::kConjuncion || n->Tipo == nodo::kPreposicion) && negada &&
      IgualSinMayusculas(l.FormaEspanola, "como")) {
    t = "not " + forma;
  } else if (n->Tipo == nodo::kPreposicion && negada) {
    t = forma;
    if (forma == "to") {
      t = "not to";
    } else {
      const std::size_t i = forma.find(" to");
      if (i != std::string::npos && (i + 3 == forma.size() || forma[i + 3] == ' ')) {
        t.insert(i, " not");
      }
    }
  } else {
    t = forma;
    if (t == "[...]") {
      TTira fuente(1, 1);
      CopiarTextoDeFichaDeLectura(estado, n->PrimeraPalabra, n->LecturaElegida, fuente);
      t = T(fuente);
    }
  }

  if (l.GradoDiminutivo >= 1 && l.GradoDiminutivo <= 4) t = "little " + t;
  if (l.MarcaMente != 0) {
    const std::size_t blanco = t.find(' ');
    t.insert(blanco == std::string::npos ? t.size() : blanco, "ly");
  }
  if (n->Tipo == nodo::kSustantivo && l.NumeroDeForma == 2 &&
      !EsLecturaCreadaSinTraduccion(estado, n->PrimeraPalabra, n->LecturaElegida) &&
      l.Numero < 2) {
    t = Plural(t);
  }
  const uint8_t prefijo = ObtenerPrefijoDeLectura(estado, n->PrimeraPalabra, n->LecturaElegida);
  if (prefijo >= 1 && prefijo < kPrefijos.size()) t = kPrefijos[prefijo] + t;
  if (n->MarcaInicial != 0) t = "the " + t;
  return t;
}

// The quotation marks of a quoted word: the lexical pass takes the marks out
// of the word table and leaves them on the quoted words' readings. The
// transfer may reorder a quoted run ("equipo invisible", "invisible team"),
// so the run opens at its first word as said and closes at its last.
bool CitadaCon(const TRegGlobalEsp* estado, const TNodoEsp* n, char signo) {
  const TLecturaEsp* l = n == nullptr ? nullptr : LecturaDePalabra(estado, n->PrimeraPalabra, 0);
  return l != nullptr && l->MarcaDeTramo != 0 && l->SignoDeApertura == signo;
}

void HojasDichas(const TNodoEsp* n, std::vector<const TNodoEsp*>& hojas) {
  for (; n != nullptr; n = n->Siguiente) {
    if (!nodo::EsHoja(n->Tipo)) {
      HojasDichas(n->PrimerHijo, hojas);
    } else if (n->Oculto == 0 && n->Insertado == 0) {
      hojas.push_back(n);
    }
  }
}

void PonerComillas(const TRegGlobalEsp* estado, const TNodoEsp* n, std::string& t) {
  const TLecturaEsp* l = LecturaDePalabra(estado, n->PrimeraPalabra, 0);
  if (t.empty() || l == nullptr || l->MarcaDeTramo == 0 || l->SignoDeApertura == 0) return;
  std::vector<const TNodoEsp*> hojas;
  HojasDichas(estado->ArbolDeTransferencia, hojas);
  const auto i = std::find_if(hojas.begin(), hojas.end(),
                              [&](const TNodoEsp* h) { return h->PrimeraPalabra == n->PrimeraPalabra; });
  if (i == hojas.end()) return;
  if (i == hojas.begin() || !CitadaCon(estado, *(i - 1), l->SignoDeApertura))
    t = std::string(1, l->SignoDeApertura) + t;
  if (i + 1 == hojas.end() || !CitadaCon(estado, *(i + 1), l->SignoDeApertura)) t += l->SignoDeCierre;
}

void MayusculaInicial(std::string& t) {
  std::size_t i = 0;
  const auto c = static_cast<unsigned char>(t[0]);
  if (c == '"') {
    if (t.size() <= 2) return;
    i = 1;
  } else if (c == 0xBF || c == 0xA1) {  // ¿ ¡
    if (t.size() < 2) return;
    i = 1;
  }
  t[i] = SpanishUpCase(t[i]);
}

}  // namespace

void CopiarTextoFinalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                               TTira& texto) {
  if (const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura)) texto.Assign(l->TextoDeRegla);
}

bool GenerarTextoInglesDeNodo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              TNodoEsp* n, TNodoEsp* primera, TTira& texto) {
  texto.AssignPChar("");
  if (n == nullptr) return false;
  const int32_t p = n->PrimeraPalabra;
  const int32_t r = n->LecturaElegida;
  std::string t;
  if (n->Oculto == 0) {
    const TLecturaEsp* l = LecturaDePalabra(estado, p, r);
    if (n->Tipo == nodo::kVerbo) {
      TTira grupo(1, 1);
      GenerarGrupoVerbalIngles(contexto, estado, n,
                               n->ContextoVerbal == nullptr && n->MarcaDeLista == 0, grupo);
      t = std::string(T(n->Texto1)) + T(n->Texto2) + T(grupo);
      TTira posterior(1, 1);
      CopiarTextoPosteriorDeLectura(estado, p, r, posterior);
      if (*T(posterior) != '\0') t += std::string(" ") + T(posterior);
      t += T(n->Texto4);
      t += T(n->Texto5);
      t += T(n->Texto3);
    } else if (l != nullptr) {
      t = FormaDeHoja(estado, n, *l);
    }

    if (ObtenerMarcaDeGuionDeLectura(estado, p, r) != 0) {
      t += '-';
    } else if (n->MarcaDeGenitivo != 0) {
      // A plural in -s takes the apostrophe alone: "the insects' eyes".
      const bool plural = n->Tipo == nodo::kSustantivo && l != nullptr && (l->NumeroDeForma == 2 || l->Numero >= 2);
      t += plural && !t.empty() && (t.back() == 's' || t.back() == 'S') ? "'" : "'s";
    }

    uint8_t c = l == nullptr ? 0 : l->ClaseDeMayusculas;
    if (n == primera && c == 1) c = 0;
    if (c == 0 && p > 0) {
      bool encontrado = false;
      const TNodoEsp* anterior = n->Padre != nullptr
                                     ? BuscarHermanoAnterior(n->Padre, n, encontrado)
                                     : BuscarAnteriorEnCadena(primera, n, encontrado);
      if (anterior != nullptr && CodigoDeFuente(estado, anterior) != 2 &&
          CodigoDeFuente(estado, n) == 2) {
        c = 1;
      }
    }
    if (c != 0) {
      TTira caso(1, 1);
      caso.AssignString(t);
      AplicarMayusculasATexto(0, caso, c, estado == nullptr ? 0 : estado->MayusculasDeOracion);
      t = T(caso);
    }

    PonerComillas(estado, n, t);

    // A text put before the sentence's first word takes its initial capital.
    if (!t.empty() && n == primera && *T(n->TextoAntes) == '\0' && !EsCodigoAlfanumericoPalabra(estado, p))
      MayusculaInicial(t);
  }

  TTira final(1, 1);
  CopiarTextoFinalDeLectura(estado, p, r, final);
  if (*T(final) != '\0') t += (t.empty() ? "" : " ") + std::string(T(final));
  if (*T(n->TextoAntes) != '\0') {
    std::string antes = T(n->TextoAntes);
    // Also before a hidden first word: "is he" stands for "est�" in a
    // question and opens the sentence.
    if (n == primera) MayusculaInicial(antes);
    t = antes + " " + t;
  }
  if (*T(n->TextoDespues) != '\0') t += std::string(" ") + T(n->TextoDespues);
  texto.AssignString(t);
  return true;
}

}  // namespace parlino
