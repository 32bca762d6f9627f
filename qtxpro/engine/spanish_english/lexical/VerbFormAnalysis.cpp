#include "qtxpro/engine/spanish_english/lexical/VerbFormAnalysis.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/DLLList.h"
#include "common/MiTira.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CurrentWordTable.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordLookup.h"
#include "qtxpro/engine/spanish_english/lexical/NonVerbReadings.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"
#include "qtxpro/engine/spanish_english/lexical/VerbGroupTypes.h"
#include "qtxpro/engine/spanish_english/lexical/VerbFormLookup.h"

namespace parlino {

namespace {

using Registros = std::vector<TRegistroPalabra>;

// The clitic pronouns: before the verb by person (1 to 6), and third-person
// ones by the engine's pronoun code; an empty entry matches nothing.
constexpr std::array<const char*, 7> kPrimeraTabla{"", "me", "te", "se", "nos", "os", "se"};
constexpr std::array<const char*, 12> kSegundaTabla{"", "", "", "le", "", "", "los",
                                                    "la", "lo", "las", "le", "les"};
// The (tense, person) pairs an auxiliary hands its governed verb.
constexpr std::size_t kMaxPares = 20;

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }
bool Igual(const std::string& a, const char* b) { return Igual(a.c_str(), b); }

bool EmpiezaCon(const std::string& t, const char* prefijo) {
  return t.compare(0, std::strlen(prefijo), prefijo) == 0;
}
// Lower case of A-Z and of the cp1252 capitals À-Þ (but ×).
std::string EnMinusculas(std::string t) {
  for (char& c : t) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 0x20);
  }
  return t;
}
bool TerminaEn(const std::string& t, const char* sufijo) {
  const std::size_t n = std::strlen(sufijo);
  return t.size() >= n && t.compare(t.size() - n, n, sufijo) == 0;
}

uint8_t& Tiempo(TRegistroPalabra& r) { return r.Flexion[flexion::kTiempo]; }
uint8_t& Persona(TRegistroPalabra& r) { return r.Flexion[flexion::kPersona]; }
uint8_t& Clitico1(TRegistroPalabra& r) { return r.Flexion[flexion::kClitico1]; }
uint8_t& Clitico2(TRegistroPalabra& r) { return r.Flexion[flexion::kClitico2]; }

int32_t BuscarEnTabla(const char* const* tabla, std::size_t n, const std::string& texto) {
  for (std::size_t k = 1; k < n; ++k) {
    if (tabla[k][0] != '\0' && Igual(texto, tabla[k])) return static_cast<int32_t>(k);
  }
  return 0;
}

bool EsEstarOLucir(const char* palabra) { return Igual(palabra, "estar") || Igual(palabra, "lucir"); }
bool EsTerceraPersona(uint8_t persona) { return persona == 3 || persona == 6; }
bool EsArticuloClitico(uint8_t y) { return y >= 6 && y <= 9; }
// Flag 4 of the record (flag n is bit n - 1).
bool TieneIndicador4(const TRegistroPalabra& r) { return (r.Indicadores & 0x08) != 0; }

uint8_t ClaseDeAuxiliar(const char* palabra) {
  if (Igual(palabra, "haber")) return 1;
  if (Igual(palabra, "estar")) return 2;
  if (Igual(palabra, "poder")) return 3;
  if (Igual(palabra, "deber")) return 4;
  // "soler" + infinitive is a habitual form of the infinitive's verb, as
  // "poder" + infinitive is its possibility: English has no verb for it
  // ("suele venir": he usually comes, "solía venir": he used to come).
  if (Igual(palabra, "soler")) return 5;
  return 0;
}

// Verbs that make a periphrasis with a preposition and an infinitive,
// which English says with the infinitive's verb ("volvi\xf3 a llamar": he
// called again; "acaba de salir": he has just left; "dej\xf3 de llover": it
// stopped raining). Read word by word they gave "went back to call",
// "finishes of leaving", "let of to rain". The class is the group type the
// reading carries; the preposition is the one the periphrasis takes.
struct TPerifrasis {
  const char* Verbo;
  const char* Preposicion;
  uint8_t Clase;
};
constexpr std::array<TPerifrasis, 3> kPerifrasis{{
    {"volver", "a", grupo_verbal::kOtraVez},
    {"acabar", "de", grupo_verbal::kRecienHecho},
    {"dejar", "de", grupo_verbal::kDejarDe},
}};

const TPerifrasis* PerifrasisDe(const char* palabra) {
  for (const TPerifrasis& p : kPerifrasis) {
    if (Igual(palabra, p.Verbo)) return &p;
  }
  return nullptr;
}

// Verbs that before an adjective are the copula: "resulta f\xe1cil" is "it
// is easy", "result\xf3 herido" "he was wounded". Read with their own
// record they gave "it results easy" and kept the clause built around the
// adjective ("es f\xe1cil aprender", "f\xe1ciles de digerir") from forming.
constexpr std::array<const char*, 1> kCopulasAnteAdjetivo{"resultar"};

bool EsCopulaAnteAdjetivo(const char* palabra) {
  return std::any_of(kCopulasAnteAdjetivo.begin(), kCopulasAnteAdjetivo.end(),
                     [&](const char* c) { return Igual(palabra, c); });
}

// The adverbs of doubt after which Spanish puts the verb in the subjunctive
// and English in the indicative ("quiz\xe1s sea imposible": "maybe it is
// impossible"); "tal vez" is two tokens.
bool EsAdverbioDeDuda(const std::string& anterior, const std::string& palabra) {
  const std::string p = EnMinusculas(palabra);
  return p == "quiz\xe1s" || p == "quiz\xe1" || p == "acaso" || p == "tal vez" ||
         (p == "vez" && EnMinusculas(anterior) == "tal");
}

bool EsAuxiliarDeInfinitivo(uint8_t clase) {
  return clase == 3 || clase == 4 || clase == 5 || clase == grupo_verbal::kOtraVez ||
         clase == grupo_verbal::kRecienHecho || clase == grupo_verbal::kDejarDe;
}

bool EsAdverbioDeGrupo(TArchivosDiccionario* contexto, const std::string& texto, uint8_t agregadas) {
  if (texto.empty()) return false;
  auto buscar = [&] {
    ListaDeBusqueda l(BuscarPalabraLista(contexto, 0, texto.c_str(), 0, 0, agregadas));
    return AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
      return r.ParteDeLaOracion == 2 && r.Subcategoria == 8 && Igual(r.Palabra, texto.c_str());
    });
  };
  // Asked for every word after every verb form of every sentence.
  thread_local TRecuerdosDeDiccionario<std::string, bool> recordados(4096);
  return recordados.Recordado(contexto, (agregadas != 0 ? "1" : "0") + texto, buscar);
}

// Some record's headword is the text extended with as many following tokens
// as the headword has further words.
bool ExpresionCoincideConFichas(const TColeccion* fichas, const Registros& registros,
                                int32_t siguiente, const std::string& texto) {
  const int32_t palabrasDelTexto = ContarPalabras(texto.c_str(), 0);
  for (const TRegistroPalabra& r : registros) {
    std::string t = texto;
    const int32_t faltan = ContarPalabras(r.Palabra, 0) - palabrasDelTexto;
    bool completo = true;
    for (int32_t k = 0; k < faltan; ++k) {
      const TFicha* f = FichaEn(fichas, siguiente + k);
      if (f == nullptr) {
        completo = false;
        break;
      }
      t += ' ';
      t += TextoDe(f->Texto);
    }
    if (completo && Igual(t, r.Palabra)) return true;
  }
  return false;
}

class AnalisisDeGrupo {
 public:
  AnalisisDeGrupo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t inicio)
      : ctx_(contexto), e_(e), s_(inicio), u_(inicio),
        ultimo_(e->FichasDeTrabajo == nullptr ? -1 : e->FichasDeTrabajo->Count - 1) {}

  bool Analizar(bool& variasPalabras, TColeccion* lecturas, uint8_t claseDeMayusculas);

 private:
  std::string Ficha(int32_t k) const {
    const TFicha* f = FichaEn(e_->FichasDeTrabajo, k);
    return f == nullptr ? std::string() : std::string(TextoDe(f->Texto));
  }
  Registros Buscar(const std::string& t, uint8_t modo) const {
    return RegistrosDeFormaEspanola(ctx_, t.c_str(), 1, modo);
  }
  Registros RegistrosDePalabra(const char* t) const {
    Registros v;
    ListaDeBusqueda l(BuscarPalabraLista(ctx_, 0, t, 0, 0, e_->TraduccionesDeUsuarioPrimero));
    AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
      if (Igual(r.Palabra, t)) v.push_back(r);
      return false;
    });
    return v;
  }
  // EsAdverbioDeGrupo of token k's text, asked of the dictionary once per
  // text for the length of the analysis: the two rounds of inner adverbs
  // and the governed word's search ask about the same tokens again.
  bool EsAdverbio(int32_t k) {
    std::string texto = Ficha(k);
    for (const auto& [t, es] : adverbiosVistos_) {
      if (t == texto) return es;
    }
    const bool es = EsAdverbioDeGrupo(ctx_, texto, e_->TraduccionesDeUsuarioPrimero);
    adverbiosVistos_.emplace_back(std::move(texto), es);
    return es;
  }
  void TomarAdverbios() {
    while (u_ <= ultimo_ && EsAdverbio(u_)) {
      adverbios_.push_back(u_);
      ++u_;
    }
  }
  // The governed word after the verb at u, past the inner adverbs, which
  // join the group only when the word does (Avanzar).
  int32_t Siguiente(std::vector<int32_t>& saltados) {
    int32_t g = u_ + 1;
    while (g <= ultimo_ && EsAdverbio(g)) {
      saltados.push_back(g);
      ++g;
    }
    return g <= ultimo_ ? g : -1;
  }
  // The governed word; none ends the chain as failed.
  int32_t Gobernada(std::vector<int32_t>& saltados) {
    const int32_t g = Siguiente(saltados);
    if (g < 0) fallida_ = true;
    return g;
  }
  void Avanzar(int32_t g, const std::vector<int32_t>& saltados, const std::string& texto) {
    adverbios_.insert(adverbios_.end(), saltados.begin(), saltados.end());
    u_ = g;
    grupo_ += ' ';
    grupo_ += texto;
  }
  void TomarPares(const Registros& registros, bool soloAuxiliares) {
    pares_.clear();
    for (TRegistroPalabra r : registros) {
      if (soloAuxiliares && ClaseDeAuxiliar(r.Palabra) == 0) continue;
      const std::pair<uint8_t, uint8_t> par{Tiempo(r), Persona(r)};
      bool visto = false;
      for (const auto& p : pares_) visto = visto || p == par;
      if (!visto && pares_.size() < kMaxPares) pares_.push_back(par);
    }
  }
  // Each record takes the first pair and gets a copy for each further one.
  Registros ConPares(const Registros& registros) const {
    Registros v;
    for (TRegistroPalabra r : registros) {
      for (const auto& p : pares_) {
        Tiempo(r) = p.first;
        Persona(r) = p.second;
        v.push_back(r);
      }
      if (pares_.empty()) v.push_back(r);
    }
    return v;
  }
  void AgregarPronominalesSinTiempo(const char* encabezado) {
    std::string t = std::string(encabezado) + "se";
    Registros extra;
    for (const TRegistroPalabra& r : BuscarFormaEspanolaSinTiempo(ctx_, t.c_str())) {
      if (TerminaEn(std::string(TextoDePalabra(r)), "se")) extra.push_back(r);
    }
    for (const TRegistroPalabra& r : ConPares(extra)) n_.push_back(r);
  }
  // Where the first headword of a compound or chained form leads.
  void Decidir();
  void Estar();
  void PoderODeber();
  void CliticosDeInfinitivos(Registros& infinitivos) const;
  bool Perifrasis();
  void Haber();
  void AsignarCliticos();
  void IndicativoTrasDuda();
  bool PuedeSerAdjetivo(const std::string& t) const;
  void CopulaAnteAdjetivo();
  void LeerArticuloYNombre(TColeccion* lecturas, uint8_t claseDeMayusculas);
  void UnirFichas();

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t s_;
  int32_t u_;
  int32_t ultimo_;
  bool negada_ = false;
  std::vector<int32_t> adverbios_;
  std::vector<std::pair<std::string, bool>> adverbiosVistos_;
  bool se_ = false;
  uint8_t w_ = 0;
  uint8_t y_ = 0;
  uint8_t p_ = 0;
  std::string grupo_;
  Registros n_;
  uint8_t auxiliar_ = 0;
  uint8_t tipoDeGrupo_ = 0;
  bool unida_ = false;
  bool gerundio_ = false;
  bool fallida_ = false;
  bool verboOrdinario_ = false;
  std::vector<std::pair<uint8_t, uint8_t>> pares_;
};

void AnalisisDeGrupo::Decidir() {
  if (n_.empty()) return;
  const uint8_t clase = ClaseDeAuxiliar(n_.front().Palabra);
  if (clase == 0) {
    Perifrasis();
  } else if (clase == 2) {
    auxiliar_ = 2;
    Estar();
  } else if (EsAuxiliarDeInfinitivo(clase)) {
    auxiliar_ = clase;
    PoderODeber();
  }
}

void AnalisisDeGrupo::Estar() {
  std::vector<int32_t> saltados;
  const int32_t g = Gobernada(saltados);
  if (g < 0) return;
  const std::string tg = Ficha(g);
  // "está de acuerdo": an estar expression, not a progressive.
  auto esExpresion = [&](const char* verbo) {
    const std::string t = std::string(verbo) + " " + tg;
    ListaDeBusqueda l(BuscarPalabraLista(ctx_, 0, t.c_str(), 1, 0, e_->TraduccionesDeUsuarioPrimero));
    Registros v;
    AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
      v.push_back(r);
      return false;
    });
    return ExpresionCoincideConFichas(e_->FichasDeTrabajo, v, g + 1, t);
  };
  bool conPersonaW = false;
  for (TRegistroPalabra r : n_) conPersonaW = conPersonaW || (w_ != 0 && Persona(r) == w_);
  if (esExpresion("estar") || ((se_ || conPersonaW) && esExpresion("estarse"))) {
    auxiliar_ = 0;
    return;
  }
  Registros gerundios = Buscar(tg, 0);
  bool hayGerundio = false;
  for (TRegistroPalabra& r : gerundios) hayGerundio = hayGerundio || Tiempo(r) == 21;
  if (!hayGerundio) {
    fallida_ = true;
    return;
  }
  gerundio_ = true;
  Avanzar(g, saltados, tg);
  TomarPares(n_, false);
  n_ = ConPares(gerundios);
  if (se_ && !n_.empty()) AgregarPronominalesSinTiempo(n_.front().Palabra);
}

void AnalisisDeGrupo::PoderODeber() {
  tipoDeGrupo_ = auxiliar_;
  std::vector<int32_t> saltados;
  const int32_t g = Gobernada(saltados);
  if (g < 0) {
    tipoDeGrupo_ = 0;
    return;
  }
  std::string tg = Ficha(g);
  Registros infinitivos = BuscarFormaEspanolaSinTiempo(ctx_, tg.c_str());
  if (infinitivos.empty() && tg.size() > 2 && TerminaEn(tg, "se")) {
    se_ = true;
    tg.resize(tg.size() - 2);
    infinitivos = BuscarFormaEspanolaSinTiempo(ctx_, tg.c_str());
  }
  if (infinitivos.empty()) {
    tipoDeGrupo_ = 0;
    fallida_ = true;
    return;
  }
  Avanzar(g, saltados, tg);
  TomarPares(n_, true);
  CliticosDeInfinitivos(infinitivos);
  n_ = ConPares(infinitivos);
  if (n_.empty()) return;
  const char* primero = n_.front().Palabra;
  if (Igual(primero, "haber")) {
    // puede haber cantado
    std::vector<int32_t> saltados2;
    const int32_t p = Siguiente(saltados2);
    if (p < 0) return;
    const std::string tp = Ficha(p);
    Registros participios;
    for (TRegistroPalabra r : Buscar(tp, 0)) {
      if (Tiempo(r) == 20) participios.push_back(r);
    }
    if (participios.empty()) return;
    TRegistroPalabra haber = n_.front();
    for (TRegistroPalabra& r : participios) {
      Tiempo(r) = Tiempo(haber);
      Persona(r) = Persona(haber);
    }
    Avanzar(p, saltados2, tp);
    n_ = participios;
    // The participle keeps the modal's tense; without the compound mark the
    // group read as the modal with a plain infinitive ("Lo puede haber
    // visto" gave "He can it see").
    unida_ = true;
    Decidir();
  } else if (Igual(primero, "estar")) {
    auxiliar_ = 2;
    Estar();
  } else if (se_) {
    AgregarPronominalesSinTiempo(primero);
  }
}

// The enclitics of a governed infinitive as the group's clitics.
void AnalisisDeGrupo::CliticosDeInfinitivos(Registros& infinitivos) const {
  for (TRegistroPalabra& r : infinitivos) {
    const bool pronominal = EsEncabezadoPronominal(r.Palabra);
    if (Clitico1(r) != 0 && pronominal && Clitico1(r) < 20) {
      Clitico1(r) = static_cast<uint8_t>(Clitico1(r) + 20);
    } else if (Clitico1(r) == 0 && Clitico2(r) == 3 && pronominal) {
      Clitico1(r) = 23;
      Clitico2(r) = 0;
    } else if (Persona(r) != 0 && (Persona(r) != 3 || Clitico1(r) == 0) && pronominal &&
               r.Subcategoria < 8) {
      Clitico1(r) = Persona(r);
    }
  }
}

// A periphrasis verb right before its preposition and an infinitive: the
// group reads as the infinitive's verb in the periphrasis verb's tense and
// person. Only a verb form with no clitic of its own leads one ("d\xe9jame
// salir" is another verb's object). "acabar de" is "have just" in the
// present and the imperfect only, said as the perfect tenses; elsewhere,
// negated ("no acabo de entenderlo") or compound it is another verb.
bool AnalisisDeGrupo::Perifrasis() {
  const TPerifrasis* p = nullptr;
  for (TRegistroPalabra r : n_) {
    const TPerifrasis* q = PerifrasisDe(r.Palabra);
    if (q == nullptr || Clitico1(r) != 0 || Clitico2(r) != 0) continue;
    if (q->Clase == grupo_verbal::kRecienHecho && (unida_ || negada_ || (Tiempo(r) != 1 && Tiempo(r) != 2))) {
      continue;
    }
    p = q;
    break;
  }
  if (p == nullptr || u_ + 2 > ultimo_ || !Igual(EnMinusculas(Ficha(u_ + 1)), p->Preposicion)) return false;
  const int32_t g = u_ + 2;
  std::string tg = Ficha(g);
  bool se = false;
  Registros infinitivos = BuscarFormaEspanolaSinTiempo(ctx_, tg.c_str());
  if (infinitivos.empty() && tg.size() > 2 && TerminaEn(tg, "se")) {
    se = true;
    tg.resize(tg.size() - 2);
    infinitivos = BuscarFormaEspanolaSinTiempo(ctx_, tg.c_str());
  }
  if (infinitivos.empty()) return false;
  pares_.clear();
  for (TRegistroPalabra r : n_) {
    if (PerifrasisDe(r.Palabra) != p || Clitico1(r) != 0 || Clitico2(r) != 0) continue;
    uint8_t tiempo = Tiempo(r);
    if (p->Clase == grupo_verbal::kRecienHecho) {
      if (tiempo != 1 && tiempo != 2) continue;
      tiempo = static_cast<uint8_t>(tiempo + 9);
    }
    const std::pair<uint8_t, uint8_t> par{tiempo, Persona(r)};
    if (std::find(pares_.begin(), pares_.end(), par) == pares_.end() && pares_.size() < kMaxPares) {
      pares_.push_back(par);
    }
  }
  if (pares_.empty()) return false;
  se_ = se_ || se;
  grupo_ += ' ';
  grupo_ += Ficha(u_ + 1);
  Avanzar(g, {}, tg);
  CliticosDeInfinitivos(infinitivos);
  n_ = ConPares(infinitivos);
  auxiliar_ = p->Clase;
  tipoDeGrupo_ = p->Clase;
  if (p->Clase == grupo_verbal::kRecienHecho) unida_ = true;
  if (se && !n_.empty()) AgregarPronominalesSinTiempo(n_.front().Palabra);
  return true;
}

void AnalisisDeGrupo::Haber() {
  std::vector<int32_t> saltados;
  const int32_t g = Gobernada(saltados);
  if (g < 0) return;
  const std::string tg = Ficha(g);
  // A capital opening the sentence ("Habiéndolo hecho, ...") does not keep
  // the compound infinitive or gerund from being read with its enclitics.
  const std::string verbo = EnMinusculas(Ficha(u_));
  const bool gerundio = verbo == "habiendo" || EmpiezaCon(verbo, "habi\xE9");
  const bool infinitivo = !gerundio && (EmpiezaCon(verbo, "haber") || EmpiezaCon(verbo, "hab\xE9r"));
  if (infinitivo || gerundio) {
    // haberlo hecho, habiéndose ido: the enclitics of the auxiliary.
    const char* bases[2] = {infinitivo ? "haber" : "habiendo", infinitivo ? "hab\xE9r" : "habi\xE9ndo"};
    int32_t k = -1;
    int32_t l = 0;
    for (int32_t a = 0; a <= 6 && k < 0; ++a) {
      for (int32_t b = 0; b <= 11 && k < 0; ++b) {
        if (b > 0 && kSegundaTabla[static_cast<std::size_t>(b)][0] == '\0') continue;
        for (const char* base : bases) {
          const std::string t = std::string(base) + kPrimeraTabla[static_cast<std::size_t>(a)] +
                                kSegundaTabla[static_cast<std::size_t>(b)];
          if (t == verbo) {
            k = a;
            l = b;
            break;
          }
        }
      }
    }
    const bool conEncliticos = k > 0 || l > 0;
    if (k < 0) k = 0;
    Registros participios = Buscar(tg, 0);
    Registros resultado;
    const uint8_t tiempo = gerundio ? 21 : 0;
    for (std::size_t i = participios.size(); i-- > 0;) {
      TRegistroPalabra r = participios[i];
      // Only the participle joins haber: "visto" is also the present of
      // "vestir", which is no compound gerund.
      if (Tiempo(r) != 20) continue;
      if (r.Subcategoria < 9 || !conEncliticos) {
        Tiempo(r) = tiempo;
        Clitico1(r) = static_cast<uint8_t>(k);
        Clitico2(r) = static_cast<uint8_t>(l);
        resultado.insert(resultado.begin(), r);
      } else {
        const std::string pronominal = std::string(TextoDePalabra(r)) + "se";
        for (TRegistroPalabra p : RegistrosDePalabra(pronominal.c_str())) {
          Persona(p) = static_cast<uint8_t>(k);
          Clitico1(p) = static_cast<uint8_t>(l);
          Tiempo(p) = tiempo;
          resultado.push_back(p);
        }
      }
    }
    if (resultado.empty()) {
      fallida_ = true;
      return;
    }
    n_ = resultado;
    Avanzar(g, saltados, tg);
    unida_ = true;
    Decidir();
    return;
  }
  Registros compuestos = Buscar(grupo_ + " " + tg, 0);
  if (compuestos.empty()) {
    fallida_ = true;
    return;
  }
  // "se me ha olvidado": the pronominal verb's compound forms, which the
  // simple tense finds through the "se me" lookup of its verb ("se me
  // olvid�", "I forgot"), come first here too.
  if (se_ && w_ != 0) {
    Registros pronominales;
    for (const TRegistroPalabra& r : Buscar("se me " + grupo_ + " " + tg, 1)) {
      if (EsEncabezadoPronominal(r.Palabra)) pronominales.push_back(r);
    }
    compuestos.insert(compuestos.begin(), pronominales.begin(), pronominales.end());
  }
  n_ = compuestos;
  Avanzar(g, saltados, tg);
  unida_ = true;
  Decidir();
}

void AnalisisDeGrupo::AsignarCliticos() {
  bool nota = false;
  for (const TRegistroPalabra& r : n_) {
    nota = nota || r.Subcategoria > 7 || EsEstarOLucir(r.Palabra) || (r.Rasgo2 != 2 && r.Rasgo2 != 7);
  }
  const bool pronombre = w_ != 0 || y_ != 0;
  const uint8_t pPrimera = static_cast<uint8_t>(p_ / 20);
  const uint8_t pSegunda = static_cast<uint8_t>(p_ % 20);
  const bool grupoModal = EsAuxiliarDeInfinitivo(tipoDeGrupo_);
  const std::size_t originales = n_.size();
  std::vector<bool> borrar(originales, false);
  Registros agregados;
  for (std::size_t i = originales; i-- > 0;) {
    TRegistroPalabra& r = n_[i];
    const uint8_t tiempo = Tiempo(r);
    const uint8_t persona = Persona(r);
    uint8_t& c1 = Clitico1(r);
    uint8_t& c2 = Clitico2(r);
    const bool pronominal = EsEncabezadoPronominal(r.Palabra);
    const bool estarOLucir = EsEstarOLucir(r.Palabra);
    // a
    if (tiempo == 9 && (pronombre || se_ || r.Subcategoria == 3 || r.Subcategoria == 10)) {
      borrar[i] = true;
      continue;
    }
    if (se_ && tiempo == 11 && persona == 1) {
      borrar[i] = true;
      continue;
    }
    // b
    if (nota && r.Subcategoria < 8 && !estarOLucir && tiempo != 20 && (r.Rasgo2 == 2 || r.Rasgo2 == 7) &&
        !pronombre && c1 == 0 && c2 == 0) {
      borrar[i] = true;
      continue;
    }
    // c
    if (pronominal && tiempo != 0 && tiempo != 21 && grupoModal && persona != 0 && c1 >= 1 &&
        c1 <= 19 && c1 != persona) {
      borrar[i] = true;
      continue;
    }
    if (pronominal && tiempo != 0 && tiempo != 9 && tiempo != 21 && !gerundio_ && tipoDeGrupo_ == 0 &&
        (auxiliar_ == 0 || c1 < 21) && (y_ == 0 || EsArticuloClitico(y_)) &&
        (se_ ? !EsTerceraPersona(persona) : persona != w_)) {
      borrar[i] = true;
      continue;
    }
    // d
    if (tiempo == 20 && r.Subcategoria > 7 && TieneIndicador4(r)) {
      borrar[i] = true;
      continue;
    }
    // e
    if (se_ && pronombre) {
      if (!EsTerceraPersona(persona) || (EsArticuloClitico(y_) && w_ == 0)) {
        if (!pronominal || !EsArticuloClitico(y_) || !EsTerceraPersona(persona)) {
          c1 = 3;
          c2 = y_;
        } else {
          c1 = y_;
          c2 = 0;
        }
      } else if (w_ != 0) {
        // The group's pronouns are W and Y: a second code the lookup of
        // "se me ..." gave names W again ("se me olvidó" said "me" twice:
        // "I forgot to me").
        c1 = static_cast<uint8_t>(w_ + 20);
        c2 = EsArticuloClitico(y_) ? y_ : 0;
      } else {
        c1 = static_cast<uint8_t>(y_ + 20);
        c2 = 0;
      }
      continue;
    }
    // f
    if (!se_ && !pronombre) {
      if (EsTerceraPersona(persona) && ((tiempo == 0 && c1 != 0) || (grupoModal && c1 > 20))) {
        se_ = true;
        if (c1 < 20) c1 = static_cast<uint8_t>(c1 + 20);
        continue;
      }
    }
    // g
    if (pronombre && !se_) {
      if ((r.Subcategoria > 8 || estarOLucir) && y_ != 0 && !TieneIndicador4(r) && r.Rasgo2 != 7 &&
          verboOrdinario_) {
        borrar[i] = true;
        continue;
      }
      if (tiempo == 20) {
        borrar[i] = true;
        continue;
      }
      if (persona != w_ && persona != pSegunda) {
        if (c1 == 0) {
          if (w_ != 0) {
            c1 = w_;
            if (c2 == 0) c2 = y_;
          } else {
            c1 = y_;
            if (c2 == y_) c2 = 0;
          }
        } else if (c2 == 0) {
          c2 = y_;
        }
        if (tiempo == 0 && c1 == 0 && c2 != 0) {
          c1 = c2;
          c2 = 0;
        }
        continue;
      }
    }
    // h
    if ((!se_ && !pronombre) || (se_ && !EsTerceraPersona(persona) && tiempo != 0) || r.Subcategoria == 8) {
      if (se_) {
        if (pronominal) {
          c1 = 0;
          c2 = 0;
        } else {
          c1 = 50;
        }
      }
      if ((tiempo == 0 || tiempo == 21 || auxiliar_ >= 2) && c1 == 0 && c2 != 0) {
        c1 = c2;
        c2 = 0;
      }
      continue;
    }
    // i
    if (r.Subcategoria == 8 || pronominal) {
      if (!pronombre && pronominal) c1 = 0;
      continue;
    }
    Registros pronominales;
    if (!(pSegunda == 3 && persona == 3)) {
      const std::string t = std::string(TextoDePalabra(r)) + "se";
      pronominales = RegistrosDePalabra(t.c_str());
    }
    if (!pronominales.empty()) {
      for (TRegistroPalabra q : pronominales) {
        Tiempo(q) = tiempo;
        Persona(q) = persona;
        Clitico1(q) = persona == pSegunda ? pPrimera : (persona == 2 && persona == pPrimera) ? pSegunda : y_;
        Clitico2(q) = 0;
        agregados.push_back(q);
      }
      if ((persona == w_ && w_ != 3) || (persona == pSegunda && pSegunda != 3)) {
        c1 = w_;
        c2 = y_;
      } else if (se_) {
        c1 = 50;
        c2 = 0;
      } else {
        borrar[i] = true;
      }
      continue;
    }
    if (se_ && !pronombre && pronominal) {
      c1 = 0;
      c2 = 0;
    }
    if (c1 == 0) c1 = w_;
    if (c2 == 0) c2 = y_;
    if (se_ && !pronombre && !pronominal) c1 = 50;
  }
  Registros quedan;
  for (std::size_t i = 0; i < originales; ++i) {
    if (!borrar[i]) quedan.push_back(n_[i]);
  }
  quedan.insert(quedan.end(), agregados.begin(), agregados.end());
  n_ = std::move(quedan);
}

// "la casa": the group of a clitic and a verb may be an article and a noun.
void AnalisisDeGrupo::LeerArticuloYNombre(TColeccion* lecturas, uint8_t claseDeMayusculas) {
  const std::string texto = Ficha(u_);
  const uint8_t articulo = y_;
  auto concuerda = [&](const TRegistroPalabra& r, bool plural, bool femenino) {
    const bool nombre = r.ParteDeLaOracion == 7;
    if (!nombre && r.ParteDeLaOracion != 0) return false;
    const uint8_t g = r.Genero;
    const uint8_t n = r.Numero;
    const uint8_t c = r.RasgoDeSubcategoria;
    switch (articulo) {
      case 6:
        return !(g == 2 || g == 5 || femenino || (!plural && n != 2));
      case 7:
        if (nombre) return !((!femenino && g != 2) || plural || n == 2);
        return !((!femenino && c != 2 && c != 4 && c != 6) || plural || c == 3 || c == 4 || c == 6);
      case 8:
        if (nombre) return !(g != 0 || plural || femenino || n == 2);
        return !(c != 0 || plural || femenino);
      case 9:
        if (nombre) return !((!femenino && g != 2 && !(plural && g == 5)) || (!plural && n != 2));
        return !((!femenino && c != 2 && c != 4 && c != 8) || (!plural && c != 3 && c != 4 && c != 6));
      default:
        return false;
    }
  };
  const int32_t antes = lecturas->Count;
  auto ronda = [&](const std::string& t, bool plural, bool femenino) {
    Registros v;
    for (const TRegistroPalabra& r : RegistrosDePalabra(t.c_str())) {
      if (concuerda(r, plural, femenino)) v.push_back(r);
    }
    if (v.empty()) return;
    TOpcionesDeCategoria o;
    o.CodigoDeArticulo = static_cast<uint8_t>(articulo - 5);
    o.MarcaPlural = plural;
    o.MarcaFemenina = femenino;
    o.ClaseDeMayusculas = claseDeMayusculas;
    ConstruirLecturasDeCategoria(ctx_, e_, t.c_str(), v, lecturas, s_, o);
  };
  ronda(texto, false, false);
  std::string ultimo = texto;
  bool plural = false;
  if (DictionaryLibrary.Despluralizar != nullptr) {
    std::array<char, 51> singular{};
    if (DictionaryLibrary.Despluralizar(ctx_, texto.c_str(), singular.data(), false,
                                        e_->TraduccionesDeUsuarioPrimero != 0, nullptr) &&
        singular[0] != '\0') {
      ultimo = singular.data();
      plural = true;
      ronda(ultimo, true, false);
    }
  }
  if (DictionaryLibrary.Desfemenizar != nullptr) {
    std::array<char, 51> masculino{};
    if (DictionaryLibrary.Desfemenizar(ctx_, ultimo.c_str(), masculino.data(),
                                       e_->TraduccionesDeUsuarioPrimero != 0, nullptr) &&
        masculino[0] != '\0') {
      ronda(masculino.data(), plural, true);
    }
  }
  // A multi-word expression may start with the noun ("la casa de campo").
  auto expresion = [&](int32_t posicion, int32_t clase) {
    std::string t;
    int32_t palabras = 0;
    bool pl = false;
    bool fem = false;
    if (!BuscarExpresionMultipalabra(ctx_, texto.c_str(), posicion, clase, e_->FichasDeTrabajo, u_ + 1, t,
                                     palabras, true, e_->TraduccionesDeUsuarioPrimero, pl, fem)) {
      return;
    }
    TOpcionesDeCategoria o;
    o.ClaseDeMayusculas = claseDeMayusculas;
    o.MarcaPlural = pl;
    o.MarcaFemenina = fem;
    o.CodigoDeArticulo = static_cast<uint8_t>(articulo - 5);
    const int32_t previas = lecturas->Count;
    CrearLecturasDeExpresion(ctx_, e_, t.c_str(), s_, lecturas, true, 0, 0, o);
    for (int32_t k = previas; k < lecturas->Count; ++k) {
      if (TLecturaEsp* l = LecturaDeColeccion(lecturas, k)) {
        l->MarcaDeVerbo = 1;
        l->MarcaDeArticulo = static_cast<uint8_t>(articulo - 5);
      }
    }
  };
  expresion(0, -5);
  // The second search starts from the last reading this step made; the verb
  // readings made before it are not the noun's.
  if (lecturas->Count > antes) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, lecturas->Count - 1);
    expresion(l->PosicionEspanola, l->RasgoEspanol94);
  }
}

// A present subjunctive after an adverb of doubt that opens its clause is
// said as the present indicative (the perfect as the present perfect).
// English has no subjunctive there, and the forms read as a bare verb
// ("Maybe be impossible") or as another verb's indicative ("venga":
// "avenges").
void AnalisisDeGrupo::IndicativoTrasDuda() {
  // The adverb opens the clause: a subject may stand between it and the
  // verb ("quiz\xe1s tu hermano tenga raz\xf3n"), a sign or a word that opens
  // another clause may not.
  int32_t k = s_ - 1;
  for (; k >= 0 && k >= s_ - 4; --k) {
    const std::string t = EnMinusculas(Ficha(k));
    if (EsAdverbioDeDuda(k > 0 ? Ficha(k - 1) : std::string(), t)) break;
    const bool palabra = std::all_of(t.begin(), t.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0xC0;
    });
    if (!palabra || t.empty() || t == "que" || t == "y" || t == "pero" || t == "si" || t == "cuando" ||
        t == "porque")
      return;
  }
  if (k < 0 || k < s_ - 4) return;
  const bool sinSujeto = k == s_ - 1;
  if (std::none_of(n_.begin(), n_.end(), [](TRegistroPalabra r) { return Tiempo(r) == 6 || Tiempo(r) == 15; }))
    return;
  Registros leidos;
  for (TRegistroPalabra r : n_) {
    uint8_t& t = Tiempo(r);
    if (t == 6 || t == 15) {
      t = static_cast<uint8_t>(t - 5);
    } else if (t != 0 && t != 20 && t != 21 && !EsTiempoSubjuntivo(t)) {
      continue;  // the indicative or imperative of another verb with the same form
    }
    leidos.push_back(r);
  }
  // The subjunctive's first and third persons are one form; with no subject
  // written the third is meant far more often ("quiz\xe1s sea": "maybe it
  // is"), and in the indicative they are two.
  const auto tercera = [&](const TRegistroPalabra& r) {
    return std::any_of(leidos.begin(), leidos.end(), [&](TRegistroPalabra o) {
      return Persona(o) == 3 && Tiempo(o) == r.Flexion[flexion::kTiempo] && Igual(o.Palabra, r.Palabra);
    });
  };
  Registros sinPrimera;
  for (const TRegistroPalabra& r : leidos) {
    if (!sinSujeto || r.Flexion[flexion::kPersona] != 1 || !tercera(r)) sinPrimera.push_back(r);
  }
  n_ = std::move(sinPrimera);
}

// An adjective or a participle, as written or through its singular or
// masculine form.
bool AnalisisDeGrupo::PuedeSerAdjetivo(const std::string& t) const {
  std::vector<std::string> formas{EnMinusculas(t)};
  for (const bool plural : {true, false}) {
    for (std::size_t k = 0, n = formas.size(); k < n; ++k) {
      std::string base;
      if (FormaBaseEspanola(ctx_, formas[k].c_str(), plural, e_->TraduccionesDeUsuarioPrimero != 0, base) &&
          !base.empty())
        formas.push_back(base);
    }
  }
  for (const std::string& f : formas) {
    for (const TRegistroPalabra& r : RegistrosDePalabra(f.c_str())) {
      if (r.ParteDeLaOracion == 0) return true;
    }
  }
  const Registros verbales = Buscar(formas.front(), 0);
  return std::any_of(verbales.begin(), verbales.end(), [](const TRegistroPalabra& r) {
    return r.ParteDeLaOracion == 9 && r.Flexion[flexion::kTiempo] == 20;
  });
}

// A copula before an adjective (past degree adverbs: "resulta m\xe1s
// sencillo", "resulta relativamente inaccesible") reads as "ser" in its
// tense, person and clitics, so the attribute clauses of "ser" take it.
void AnalisisDeGrupo::CopulaAnteAdjetivo() {
  if (std::none_of(n_.begin(), n_.end(), [](const TRegistroPalabra& r) { return EsCopulaAnteAdjetivo(r.Palabra); }))
    return;
  int32_t g = u_ + 1;
  for (int32_t saltados = 0; g <= ultimo_ && saltados < 2; ++g, ++saltados) {
    const std::string t = EnMinusculas(Ficha(g));
    std::string base;
    const Registros registros = RegistrosDePalabra(t.c_str());
    const bool adverbio =
        QuitarMente(t.c_str(), base) || std::any_of(registros.begin(), registros.end(), [](const TRegistroPalabra& r) {
          return r.ParteDeLaOracion == 2;
        });
    if (!adverbio || PuedeSerAdjetivo(t)) break;
  }
  if (g > ultimo_ || !PuedeSerAdjetivo(Ficha(g))) return;
  Registros ser;
  for (const TRegistroPalabra& r : RegistrosDePalabra("ser")) {
    if (r.ParteDeLaOracion == 9) ser.push_back(r);
  }
  if (ser.empty()) return;
  Registros leidos;
  for (const TRegistroPalabra& r : n_) {
    if (!EsCopulaAnteAdjetivo(r.Palabra)) {
      leidos.push_back(r);
      continue;
    }
    for (TRegistroPalabra s : ser) {
      std::copy(std::begin(r.Flexion), std::end(r.Flexion), std::begin(s.Flexion));
      leidos.push_back(s);
    }
  }
  n_ = std::move(leidos);
}

void AnalisisDeGrupo::UnirFichas() {
  std::string unido = Ficha(s_);
  for (int32_t k = s_ + 1; k <= u_; ++k) {
    if (std::find(adverbios_.begin(), adverbios_.end(), k) != adverbios_.end()) continue;
    unido += ' ';
    unido += Ficha(k);
  }
  for (int32_t k = u_; k > s_; --k) {
    if (std::find(adverbios_.begin(), adverbios_.end(), k) != adverbios_.end()) continue;
    QuitarExpresionesQueAlcanzan(e_, s_);
    BorrarFichaDeAmbasListas(e_, k);
  }
  for (TColeccion* lista : {e_->FichasDeTrabajo, e_->Fichas}) {
    if (TFicha* f = FichaEn(lista, s_)) f->Texto.AssignString(unido);
  }
}

bool AnalisisDeGrupo::Analizar(bool& variasPalabras, TColeccion* lecturas, uint8_t claseDeMayusculas) {
  variasPalabras = false;
  if (u_ > ultimo_ || u_ < 0) return false;
  // Negation, inner adverbs and the pronouns before the verb.
  if (Igual(Ficha(u_), "no")) {
    negada_ = true;
    ++u_;
  }
  TomarAdverbios();
  if (Igual(Ficha(u_), "se")) {
    se_ = true;
    ++u_;
  }
  if (const int32_t k = BuscarEnTabla(kPrimeraTabla.data(), kPrimeraTabla.size(), Ficha(u_)); k != 0) {
    w_ = static_cast<uint8_t>(k);
    ++u_;
    if (k == 1 || k == 2 || k == 4 || k == 5) {
      if (const int32_t l = BuscarEnTabla(kPrimeraTabla.data(), kPrimeraTabla.size(), Ficha(u_)); l != 0) {
        p_ = static_cast<uint8_t>(k * 20 + l);
        ++u_;
      }
    }
  }
  if (const int32_t m = BuscarEnTabla(kSegundaTabla.data(), kSegundaTabla.size(), Ficha(u_)); m != 0) {
    y_ = static_cast<uint8_t>(m);
    ++u_;
  }
  if (p_ == 0 && !se_ && w_ != 0 && (y_ == 3 || y_ == 11)) p_ = static_cast<uint8_t>(w_ * 20 + y_);
  TomarAdverbios();
  if (u_ > ultimo_) return false;

  // The verb.
  const std::string verbo = Ficha(u_);
  grupo_ = verbo;
  Registros z;
  if (se_) {
    z = Buscar("se me " + verbo, 1);
  } else if (verbo.size() > 3 && TerminaEn(verbo, "rse")) {
    se_ = true;
  }
  if (Igual(verbo, "hay")) {
    for (TRegistroPalabra r : RegistrosDePalabra("haber")) {
      if (r.ParteDeLaOracion != 9) continue;
      Persona(r) = 3;
      Tiempo(r) = 1;
      n_.push_back(r);
    }
  } else {
    n_ = Buscar(verbo, 0);
    // The "se me" of the lookup is no pronoun of the sentence: an
    // auxiliary's record from it would hand its codes to the whole group
    // ("se ha perdido" read "se me ha perdido": "they have lost me").
    if (se_) {
      for (const TRegistroPalabra& r : n_) {
        if (ClaseDeAuxiliar(r.Palabra) != 0) z.clear();
      }
    }
  }
  if (n_.empty()) {
    n_ = z;
  } else if (!z.empty()) {
    if (se_) {
      for (TRegistroPalabra& r : n_) {
        if (EsTiempoSubjuntivo(Tiempo(r)) && Persona(r) == 1 && !EsEncabezadoPronominal(r.Palabra))
          Persona(r) = 3;
      }
    }
    Registros delante;
    for (TRegistroPalabra r : z) {
      if (!(se_ && Persona(r) == 1 && r.Rasgo2 == 7)) delante.push_back(r);
    }
    n_.insert(n_.begin(), delante.begin(), delante.end());
  }

  // Nothing yet: a two-word form of haber, or a pronominal expression.
  bool decidido = false;
  if (n_.empty()) {
    if (EmpiezaCon(verbo, "ha") || EmpiezaCon(verbo, "he") || EmpiezaCon(verbo, "hu")) {
      std::vector<int32_t> saltados;
      const int32_t g = Siguiente(saltados);
      if (g >= 0) {
        const std::string tg = Ficha(g);
        n_ = Buscar(verbo + " " + tg, 0);
        if (!n_.empty()) {
          unida_ = true;
          Avanzar(g, saltados, tg);
          Decidir();
          decidido = true;
        }
      }
    }
    if (n_.empty()) {
      if (!se_ && w_ == 0 && y_ == 0) return false;
      std::string t;
      if (se_) t += "se ";
      if (w_ != 0) t = t + kPrimeraTabla[w_] + " ";
      if (y_ != 0) t = t + kSegundaTabla[y_] + " ";
      n_ = Buscar(t + verbo, 1);
      if (n_.empty()) return false;
    }
  }

  // The auxiliaries.
  if (!decidido) {
    const uint8_t wGuardado = w_;
    const uint8_t yGuardado = y_;
    for (TRegistroPalabra& r : n_) {
      if (auxiliar_ == 0 && ClaseDeAuxiliar(r.Palabra) != 0) {
        auxiliar_ = ClaseDeAuxiliar(r.Palabra);
        if (w_ == 0 && y_ == 0) {
          w_ = Clitico1(r) <= 6 ? Clitico1(r) : 0;
          y_ = Clitico2(r) <= 11 ? Clitico2(r) : 0;
        }
      }
      if (r.Subcategoria < 8 && !EsEstarOLucir(r.Palabra)) verboOrdinario_ = true;
    }
    if (auxiliar_ != 0 && u_ >= ultimo_) fallida_ = true;
    if (auxiliar_ != 0 && u_ < ultimo_) {
      switch (auxiliar_) {
        case 1: Haber(); break;
        case 2: Estar(); break;
        default: PoderODeber(); break;
      }
    }
    if (auxiliar_ == 0) {
      w_ = wGuardado;
      y_ = yGuardado;
      Perifrasis();
    }
  }

  // A failed chain keeps the group up to the verb (the inner adverbs
  // after it were never taken).
  IndicativoTrasDuda();
  CopulaAnteAdjetivo();
  // Clitics.
  AsignarCliticos();
  if (n_.empty()) return false;

  // Readings.
  const int32_t internos = static_cast<int32_t>(adverbios_.size());
  // Only inner adverbs before the verb ("casi agotada"): nothing joins the
  // verb to this token, and the verb's own token reads it. Made here, the
  // verb reading would move behind the verb's token and strip it of every
  // reading but an adverb's ("Está casi listo." lost "listo").
  if (internos > 0 && s_ + internos == u_) return false;
  // An article that an expression of the words before already holds
  // ("todas las", "todos los") stays apart when the next word can be its
  // noun: joined, the expression was taken apart ("todas las cosas", coser).
  // Before a verb only it is still the clitic ("todos los odian").
  if (u_ == s_ + 1 && w_ == 0 && !negada_ && EsArticuloClitico(y_) && HayExpresionQueAlcanza(e_, s_)) {
    TColeccion nombres(5, 2);
    LeerArticuloYNombre(&nombres, claseDeMayusculas);
    const bool hayNombre = nombres.Count > 0;
    LiberarLecturasDeColeccion(&nombres);
    if (hayNombre) return false;
  }
  TGrupoVerbalDeLectura grupo;
  grupo.ParDeCliticos = p_;
  grupo.DesplazamientoDelVerbo = static_cast<uint8_t>(u_ - s_);
  grupo.ConPalabrasPrevias = s_ + internos < u_ ? 1 : 0;
  grupo.PalabrasAntes = static_cast<uint8_t>(internos);
  grupo.ClaseDeMayusculas = claseDeMayusculas;
  grupo.Negada = negada_ ? 1 : 0;
  grupo.TieneGerundio = gerundio_ ? 1 : 0;
  grupo.EsFormaCompuesta = unida_ ? 1 : 0;
  grupo.TipoDeGrupoVerbal = tipoDeGrupo_;
  const bool hechas = ConstruirLecturas(ctx_, e_, -1, false, false, s_, n_, lecturas, grupo);
  if (!hechas) return false;

  // 10, 11. A group of several words becomes one word.
  variasPalabras = s_ + internos < u_;
  if (variasPalabras) {
    if (negada_ && Igual(verbo, "como") && u_ == s_ + 1) {
      Registros como;
      for (const TRegistroPalabra& r : RegistrosDePalabra("como")) {
        if (r.ParteDeLaOracion != 2) como.push_back(r);
      }
      const int32_t antes = lecturas->Count;
      TOpcionesDeCategoria o;
      o.ClaseDeMayusculas = claseDeMayusculas;
      ConstruirLecturasDeCategoria(ctx_, e_, "como", como, lecturas, s_, o);
      for (int32_t k = antes; k < lecturas->Count; ++k) {
        if (TLecturaEsp* l = LecturaDeColeccion(lecturas, k)) l->Negada = 1;
      }
    } else if (u_ == s_ + 1 && internos == 0 && w_ == 0 && !negada_ && EsArticuloClitico(y_)) {
      LeerArticuloYNombre(lecturas, claseDeMayusculas);
    }
    UnirFichas();
  }
  return true;
}

}  // namespace

bool AnalizarFormaVerbal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t inicio,
                         bool& variasPalabras, TColeccion* lecturas, uint8_t claseDeMayusculas) {
  variasPalabras = false;
  if (contexto == nullptr || estado == nullptr || lecturas == nullptr || estado->FichasDeTrabajo == nullptr)
    return false;
  AnalisisDeGrupo analisis(contexto, estado, inicio);
  return analisis.Analizar(variasPalabras, lecturas, claseDeMayusculas);
}

}  // namespace parlino
