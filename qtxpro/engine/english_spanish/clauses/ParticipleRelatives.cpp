#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/PronounAfterPreposition.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroupSenses.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"
#include "qtxpro/engine/english_spanish/phrases/RelativePronounOutput.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/WordFormation.h"

namespace parlino {

namespace {

bool TerminaEnSe(const std::string& palabra) {
  const std::size_t n = palabra.size();
  return n >= 2 && std::tolower(static_cast<unsigned char>(palabra[n - 2])) == 's' &&
         std::tolower(static_cast<unsigned char>(palabra[n - 1])) == 'e';
}

}  // namespace

uint8_t ObtenerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, acepcion, 255,
                                      [](const TRegAcepcion& r) { return r.MarcaDeEnlace; });
}

void PonerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                uint8_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion,
                         [valor](TRegAcepcion& r) { r.MarcaDeEnlace = valor; });
}

bool RecargarTraduccionAcepcion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, int32_t acepcion) {
  TAcepcion* a = AcepcionDePalabra(estado, palabra, acepcion);
  if (a == nullptr || a->Registro().PosicionTraduccion < 0 || contexto == nullptr ||
      DictionaryLibrary.LeerPosicion == nullptr) {
    return false;
  }
  TRegistroPalabra registro;
  TRegistroPalabra* destino = &registro;
  if (!DictionaryLibrary.LeerPosicion(contexto, false, a->Registro().PosicionTraduccion, &destino) ||
      registro.Palabra[0] == '\0') {
    return false;
  }
  a->Registro().Traduccion.AssignPChar(registro.Palabra);
  return true;
}

bool TieneParticipioSinPreposicion(const TTira& texto) {
  if (texto.Data == nullptr || ContarPalabras(texto.Data, 1) <= 1) return false;
  const std::string t(texto.Data);
  std::size_t fin = std::string::npos;
  for (const char* terminacion : {"ado ", "ido ", "cho "}) {
    const std::size_t k = t.find(terminacion);
    if (k != std::string::npos && (fin == std::string::npos || k + 4 < fin)) fin = k + 4;
  }
  if (fin == std::string::npos) {
    for (const char* terminacion : {"to ", "so "}) {
      const std::size_t k = t.find(terminacion);
      if (k != std::string::npos) {
        fin = k + 3;
        break;
      }
    }
  }
  if (fin == std::string::npos) return false;
  while (fin < t.size() && t[fin] == ' ') ++fin;
  const std::size_t blanco = t.find(' ', fin);
  const std::string siguiente = t.substr(fin, blanco == std::string::npos ? std::string::npos : blanco - fin);
  return !EsPreposicionEspanola(siguiente.c_str());
}

bool PonerRelativoEnParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t indiceDestino, int32_t salida, uint8_t persona,
                               uint8_t genero, uint8_t indicador) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || indiceDestino < 0 || indiceDestino > kUltimaPalabra) return false;
  const int32_t w = e->OrigenDeDestino[indiceDestino];
  if (w < 0 || w > kUltimaPalabra) return false;
  const int32_t j = e->AcepcionElegida[w];
  TAcepcion* a = AcepcionDePalabra(e, w, j);
  // The verb form the user forced in the syntax window counts, as everywhere else.
  if (a == nullptr || ObtenerTiempoVerbalAcepcion(e, w, j) != tiempo::kParticipio) return false;

  TTira traduccion(100, 1);
  traduccion.AssignPChar(a->Registro().Traduccion.Data == nullptr ? "" : a->Registro().Traduccion.Data);
  if (a->Registro().NumeroIngles == 1 ||
      (!TerminaEnPreposicion(traduccion) && !TieneParticipioSinPreposicion(traduccion))) {
    return false;
  }
  RecargarTraduccionAcepcion(contexto, e, w, j);
  PonerMarcaParticipioAcepcion(e, w, j, 1);

  TRegAcepcion& r = a->Registro();
  TTira antes(1, 1);
  if (!SepararPalabraFinal(r.Traduccion, antes, 1) || antes.Data == nullptr || antes.Data[0] == '\0') {
    antes.AssignPChar("a");
  }
  AgregarArticuloDefinido(persona, genero, antes);
  const std::string resto(r.Traduccion.Data == nullptr ? "" : r.Traduccion.Data);
  const std::string primera = resto.substr(0, resto.find(' '));
  std::string previo(antes.Data == nullptr ? "" : antes.Data);
  previo += resto.size() > 2 && TerminaEnSe(primera) ? " que " : " que se ";
  r.TextoPrevio.AssignString(previo);
  if (indicador != 0) CambiarQueAQuien(e, salida);
  return true;
}

void AgregarAcepcionesDeIsOHas(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t tipo) {
  TRegGlobalIng* e = estado;
  TColeccion* lista = AcepcionesDePalabra(e, posicion);
  if (lista == nullptr || (tipo != 1 && tipo != 2)) return;
  const char* verbo = tipo == 1 ? "is" : "has";
  TDLLList* entradas = BuscarConDesconjugacion(contexto, verbo, e->PalabrasDeUsuarioPrimero);
  const TAcepcion* primera = AcepcionDePalabra(e, posicion, 0);
  const uint8_t encierro = primera == nullptr ? 0 : primera->Registro().MarcaEncierro;
  TOpcionesDeFlexion opciones;
  opciones.Texto = "is";
  if (entradas != nullptr) FlexionarTraduccion(contexto, e, entradas, lista, opciones);
  TerminarListaDeBusqueda(entradas);

  const int32_t ultima = lista->Count - 1;
  if (primera == nullptr || e->LecturasPorPalabra == nullptr) return;
  bool lexica = false;
  for (int32_t t = 0; t < e->LecturasPorPalabra->Count && !lexica; ++t) {
    lexica = e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(t)) == lista;
  }
  if (!lexica) return;
  const TRegAcepcion& r0 = primera->Registro();
  // A sense lists at most 16 tokens, whatever the word count of the first one says.
  const int32_t k = std::min<int32_t>(r0.PalabrasExtra + 1, kMaxTokensCubiertos);
  for (int32_t s = 1; s <= ultima; ++s) {
    TAcepcion* a = AcepcionDePalabra(e, posicion, s);
    if (a == nullptr) continue;
    TRegAcepcion& r = a->Registro();
    for (int32_t t = 0; t < k; ++t) r.TokensCubiertos[static_cast<std::size_t>(t)] = r0.TokensCubiertos[static_cast<std::size_t>(t)];
    if (encierro > 0) r.MarcaEncierro = encierro;
    TomarInstantaneaAcepcion(r);
  }
}

namespace {

// The lexical readings of one word, as the dictionary gave them: single-word senses only.
class TLecturas {
 public:
  TLecturas(TRegGlobalIng* e, int32_t n) : e_(e), n_(n) {}
  int32_t Palabras() const { return n_; }
  // The first single-word sense with the letter (and verb form, -1 any), or -1.
  int32_t Sentido(int32_t w, char letra, int32_t forma = -1) const {
    if (w < 0 || w >= n_) return -1;
    const TColeccion* acepciones = AcepcionesDePalabra(e_, w);
    for (int32_t j = 0; acepciones != nullptr && j < acepciones->Count; ++j) {
      const TRegAcepcion* r = RegistroDeAcepcion(e_, w, j);
      if (r == nullptr || r->Categoria == 255 || r->PalabrasExtra != 0) continue;
      if (static_cast<char>('A' + r->Categoria) != letra) continue;
      if (forma >= 0 && r->Tiempo != forma) continue;
      return j;
    }
    return -1;
  }
  bool Puede(int32_t w, char letra) const { return Sentido(w, letra) >= 0; }
  // A verb form that agrees with a subject: present, past or future.
  bool Finito(int32_t w) const {
    for (int32_t t = tiempo::kPresente; t <= tiempo::kFuturo; ++t) {
      if (Sentido(w, 'K', t) >= 0) return true;
    }
    return false;
  }
  bool Texto(int32_t w, const char* texto) const {
    return w >= 0 && w < n_ && EsTextoDeTokenPalabra(e_, w, texto);
  }
  // A punctuation mark that ends a phrase: the comma and its kin.
  bool Signo(int32_t w) const {
    for (const char* t : {",", ";", ":", "(", ")", "-"}) {
      if (Texto(w, t)) return true;
    }
    return false;
  }
  bool Mayuscula(int32_t w) const {
    TTira t(1, 1);
    if (w <= 0 || w >= n_ || !ObtenerTextoDeTokenPalabra(e_, w, t)) return false;
    const char c = TextoDe(t)[0];
    return c >= 'A' && c <= 'Z';
  }
  // A word that only opens or continues a noun phrase: article, adjective, noun, number.
  bool DeFrase(int32_t w) const {
    return (Puede(w, 'I') || Puede(w, 'A') || Puede(w, 'H') || Mayuscula(w)) &&
           !Puede(w, 'B') && !Signo(w);
  }
  // A word that must be a clause's verb: a finite form with no noun reading ("was", "has").
  // After an agent with "by" the participle is settled; a verb that can also be a noun ("the
  // report published by the agency shows ...") is taken there too.
  bool VerboPrincipal(int32_t w, bool tambienNombre = false) const {
    // A capitalised word inside the sentence is a name the lexicon may have guessed a verb for.
    return Finito(w) && (tambienNombre || !Puede(w, 'H')) && !Puede(w, 'I') && !Puede(w, 'B') &&
           !Puede(w, 'G') && !Mayuscula(w);
  }

 private:
  TRegGlobalIng* e_;
  int32_t n_;
};

// From p (inside a noun phrase), over the phrase and adverbs after it: true when the word after
// them must be a finite verb. A comma, a conjunction or a word that is neither ends the search.
bool VerboTrasFrase(const TLecturas& l, int32_t p, bool agente) {
  bool nombre = false;
  for (int32_t w = p; w < l.Palabras(); ++w) {
    if (nombre && l.VerboPrincipal(w, agente)) return true;
    if (l.Texto(w, "of") && nombre) {
      nombre = false;
      continue;
    }
    if (!l.DeFrase(w)) {
      if (!nombre || !l.Puede(w, 'C') || l.Puede(w, 'G')) return false;
      continue;
    }
    if (l.Puede(w, 'H') || l.Mayuscula(w)) nombre = true;
  }
  return false;
}

// From p, over the noun phrase after a participle and adverbs that cannot open a clause: the
// position of the finite verb right after them, or -1. A relative word ends the search ("the
// colonization period which lasted": that verb is the relative's).
int32_t VerboTrasComplemento(const TLecturas& l, int32_t p) {
  bool nombre = false;
  for (int32_t w = p; w < l.Palabras(); ++w) {
    if (nombre && l.VerboPrincipal(w)) return w;
    if (!l.DeFrase(w)) {
      if (!nombre || !l.Puede(w, 'C') || l.Puede(w, 'G') || l.Puede(w, 'B') || l.Puede(w, 'F')) {
        return -1;
      }
      continue;
    }
    if (l.Puede(w, 'H') || l.Mayuscula(w)) nombre = true;
  }
  return -1;
}

// The number the verb at v asks of its subject: 1 singular ("goes", "was"), 2 plural ("go",
// "were"), 0 where English does not show it (a past tense).
int32_t NumeroDelVerbo(TRegGlobalIng* e, const TLecturas& l, int32_t v) {
  if (l.Texto(v, "is") || l.Texto(v, "was") || l.Texto(v, "has")) return 1;
  if (l.Texto(v, "are") || l.Texto(v, "were") || l.Texto(v, "have")) return 2;
  const int32_t j = l.Sentido(v, 'K', tiempo::kPresente);
  if (j < 0 || l.Sentido(v, 'K', tiempo::kPreterito) >= 0) return 0;
  const TRegAcepcion* r = RegistroDeAcepcion(e, v, j);
  if (r == nullptr) return 0;
  return r->Persona == 3 && r->Numero == 1 ? 1 : 2;
}

// A noun phrase opens at p: an article, a name, or a noun that is no verb or preposition.
bool ComplementoNominal(const TLecturas& l, int32_t p) {
  return l.Puede(p, 'I') || l.Mayuscula(p) ||
         (l.Puede(p, 'H') && !l.Puede(p, 'K') && !l.Puede(p, 'G'));
}

// The noun at n can be the subject of the verb at v: their numbers do not clash.
bool ConcuerdaConElVerbo(TRegGlobalIng* e, const TLecturas& l, int32_t n, int32_t v) {
  const int32_t verbo = NumeroDelVerbo(e, l, v);
  if (verbo == 0) return true;
  const int32_t j = l.Sentido(n, 'H') >= 0 ? l.Sentido(n, 'H') : l.Sentido(n, 'F');
  const TRegAcepcion* r = RegistroDeAcepcion(e, n, j);
  return r == nullptr || r->Numero == 0 || r->Numero == verbo;
}

// Leftwards from the noun before the participle over its phrase: the word before the phrase is a
// preposition or a verb that takes no that-clause (whose object the phrase is), an adverb aside.
bool VerboOPreposicionAnteFrase(TRegGlobalIng* e, const TLecturas& l, int32_t nombre,
                                bool agente) {
  int32_t w = nombre - 1;
  while (w >= 0 && l.DeFrase(w) && !l.Puede(w, 'K') && !l.Puede(w, 'G')) --w;
  while (w >= 0 && l.Puede(w, 'C') && !l.Puede(w, 'K') && !l.Puede(w, 'G') && !l.Puede(w, 'B')) {
    --w;
  }
  if (w < 0 || l.Puede(w, 'B') || l.Puede(w, 'F') || l.Signo(w)) return false;
  if (l.Puede(w, 'G') && !l.Puede(w, 'K')) {
    // The phrase with a preposition may belong to the subject ("the price of tickets rose",
    // "work on the roof continued"): only a verb before it, within the clause, shows that the
    // clause has its verb already.
    for (int32_t v = w - 1; v >= 0 && !l.Signo(v) && !l.Puede(v, 'B'); --v) {
      // Right after a conjunction a clause wants its subject first: a word there that reads as a
      // verb is a noun the lexicon also knows as one ("Although stone-cutting in ...").
      if (l.VerboPrincipal(v) && !(v > 0 && l.Puede(v - 1, 'B'))) return true;
    }
    return false;
  }
  const int32_t s = l.Sentido(w, 'K');
  // A verb that takes a that-clause may have a clause after it whose subject the phrase is ("I
  // think the man worked in a bank"); with an agent the participle is passive all the same.
  if (s < 0 || (!agente && EsVerboConOracionQue(e, w, s))) return false;
  // A verb that can also be a noun is read as the verb only after a subject pronoun or at the
  // start ("I read a letter signed by ..."), not inside a longer phrase.
  return !l.Puede(w, 'H') || w == 0 || l.Puede(w - 1, 'F');
}

}  // namespace

void LeerParticipiosDeRelativoReducido(TArchivosDiccionario*, TRegGlobalIng* estado) {
  if (estado == nullptr) return;
  TRegGlobalIng* e = estado;
  const TLecturas l(e, std::min(ContarPalabrasDeOracion(e), kUltimaPalabra));
  for (int32_t w = 1; w + 1 < l.Palabras(); ++w) {
    if (e->LetraLexica[w] != kLetraAbierta) continue;
    const int32_t participio = l.Sentido(w, 'A', tiempo::kParticipio);
    const int32_t preterito = l.Sentido(w, 'K', tiempo::kPreterito);
    if (participio < 0 || preterito < 0) continue;
    // Only a transitive verb has a passive participle (1, 3 and 5 take an object).
    const TRegAcepcion* verbo = RegistroDeAcepcion(e, w, preterito);
    if (verbo == nullptr || verbo->Subcategoria == 0 || verbo->Subcategoria > 5 ||
        verbo->Subcategoria == 4) {
      continue;
    }
    const int32_t nombre = w - 1;
    // "a friend of mine named ...": a possessive pronoun after "of" ends a noun phrase too.
    const bool posesivo = l.Puede(nombre, 'F') && l.Texto(nombre - 1, "of");
    if ((!l.Puede(nombre, 'H') && !posesivo) || (l.Puede(nombre, 'F') && !posesivo) ||
        l.Puede(nombre, 'I') || l.Puede(nombre, 'B') || l.Puede(nombre, 'G')) {
      continue;
    }
    const int32_t tras = w + 1;
    bool relativo = false;
    if (ComplementoNominal(l, tras)) {
      // A noun phrase right after the participle is its complement ("a man called John"): read
      // as the preterite, the clause would have two verbs ("a man called John said") or a verb
      // inside a verb's object or a preposition's phrase ("a port called Anfa"). The verb after
      // the phrase may be the preterite's own: a bare infinitive ("Tom watched Mary go", "the
      // boys watched the man go") or the verb of a that-clause ("the girl heard the man was
      // ill"); and a bare name or plural before it may be the preterite's subject. So a verb
      // after the phrase counts only after a determiner or an adjective, where it cannot be an
      // infinitive, the preterite takes no that-clause, and it agrees with the noun before the
      // participle.
      const int32_t v = VerboTrasComplemento(l, tras);
      const bool determinado = posesivo || l.Puede(nombre - 1, 'I') || l.Puede(nombre - 1, 'A');
      relativo = (v >= 0 && determinado && !l.Puede(v, 'J') &&
                  !EsVerboConOracionQue(e, w, preterito) && ConcuerdaConElVerbo(e, l, nombre, v)) ||
                 VerboOPreposicionAnteFrase(e, l, nombre, false);
    }
    const bool preposicion = l.Puede(tras, 'G') && !l.Puede(tras, 'H') && !l.Puede(tras, 'K');
    if (!relativo && (l.Texto(tras, "by") || preposicion)) {
      // Not "by" + gerund, the means: "He learnt it by reading".
      const int32_t p = tras + 1;
      if (!l.DeFrase(p) && !l.Puede(p, 'F')) continue;
      if (l.Sentido(p, 'K', tiempo::kGerundio) >= 0) continue;
      const bool agente = l.Texto(tras, "by");
      relativo = VerboTrasFrase(l, l.Puede(p, 'F') ? p + 1 : p, agente) ||
                 (agente && l.Puede(p, 'F') && l.VerboPrincipal(p + 1, true)) ||
                 VerboOPreposicionAnteFrase(e, l, nombre, agente);
    }
    if (!relativo) continue;
    e->LetraLexica[w] = 'A';
    e->AcepcionPreseleccionada[w] = static_cast<uint8_t>(participio);
  }
}

bool EsParticipioTrasSuNombre(TRegGlobalIng* estado, int32_t w) {
  if (estado == nullptr || w < 1 || w > kUltimaPalabra) return false;
  const TRegGlobalIng* e = estado;
  return e->LetrasAsignadas[w] == 'A' && e->LetraLexica[w] == 'A' &&
         e->LetrasAsignadas[w - 1] == 'H' &&
         ObtenerTiempoVerbalAcepcion(estado, w, e->AcepcionElegida[w]) == tiempo::kParticipio;
}

}  // namespace parlino
