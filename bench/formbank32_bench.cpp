// The conjugation library's costs: de-conjugating English non-verbs (every
// English word the engine reads goes through it) and verb forms, Spanish
// forms with and without enclitic pronouns, and one full conjugation table.
// The dictionary is an in-memory index of the bundled dictionary's verbs,
// so the figures are the library's own; the "lookups" counter says how many
// dictionary searches a call asks for.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "common/Cp1252.h"
#include "common/FlujoDeDatos.h"
#include "formbank32/Codigos.h"
#include "formbank32/MotorDeConjugacion.h"
#include "formbank32/Ortografia.h"

namespace {

using namespace parlino;
using namespace parlino::formbank;

// Stands in for the dictionary files. Words are filed and sought under one key, lower case without
// accents, so spellings that differ only in those share a list of records.
class DiccionarioEnMemoria final : public DiccionarioDeVerbos {
 public:
  void Agregar(bool ingles, const std::string& palabra, std::uint8_t parte, std::uint8_t numero = 0,
               std::uint16_t codigo = 0) {
    TRegistroPalabra r;
    std::strncpy(r.Palabra, palabra.c_str(), kMaxCaracteresPalabra);
    r.ParteDeLaOracion = parte;
    r.Numero = numero;
    r.RasgoIngles1 = codigo;
    // Positions start at 1 and run on across both languages, so no two records share one.
    r.Posicion = ++posiciones_;
    (ingles ? ingles_ : espanol_)[QuitarTildes(Minusculas(palabra))].push_back(r);
  }
  std::vector<TRegistroPalabra> Buscar(bool ingles, std::string_view palabra) override {
    // Counts the search whether or not it finds something; Desconjugar reads this total before and
    // after its loop.
    ++busquedas;
    auto& m = ingles ? ingles_ : espanol_;
    auto it = m.find(QuitarTildes(Minusculas(palabra)));
    return it == m.end() ? std::vector<TRegistroPalabra>{} : it->second;
  }
  // Reports failure for each position, so callers get records through Buscar alone.
  bool Leer(bool, std::int32_t, TRegistroPalabra&) override { return false; }
  std::int64_t busquedas = 0;

 private:
  std::unordered_map<std::string, std::vector<TRegistroPalabra>> espanol_, ingles_;
  std::int32_t posiciones_ = 0;
};

// Builds the engine and the dictionary that the benchmarks share. The engine has to come first,
// because Agregar asks it for each verb's class or irregular code.
struct Entorno {
  std::unique_ptr<MotorDeConjugacion> motor;
  DiccionarioEnMemoria dic;

  Entorno() {
    auto flujo = FlujoDeArchivo::Abrir(FORMBANK32_VERBOS_DIC, FlujoDeArchivo::Modo::kSoloLectura);
    TablasDeConjugacion t;
    std::string error;
    // The test order matters: Leer runs only if the file opened. When it did not open, the message
    // ends after "verbos.dic: " because `error` is still empty.
    if (!flujo || !t.Leer(*flujo, &error)) throw std::runtime_error("verbos.dic: " + error);
    motor = std::make_unique<MotorDeConjugacion>(std::move(t));
    // The bundled dictionary's verbs when its sources are there, else a few.
    CargarFuente(false, "dictionary/sources/spanish.tsv");
    CargarFuente(true, "dictionary/sources/english.tsv");
    // Added whether or not the source files were read, so a verb that is also in them gets a
    // second record and Buscar returns both.
    for (const char* v : {"cantar", "dar", "acostar", "acostarse", "tener"}) Agregar(false, v);
    for (const char* v : {"go", "stop", "try", "lie", "house", "the"}) Agregar(true, v);
  }
  void Agregar(bool ingles, const std::string& cp1252) {
    int clase = ingles ? 0 : motor->Espanol().Clasificar(cp1252);
    // A verb without an entry in the irregular table gets code 0. English verbs get class 0, while
    // Spanish ones get the class Clasificar returns, which must fit in a byte.
    const IrregularIngles* irr = ingles ? motor->Tablas().IrregularPorBase(cp1252) : nullptr;
    dic.Agregar(ingles, cp1252, kParteVerbo, static_cast<std::uint8_t>(clase), irr ? irr->codigo : 0);
  }
  // Reads tab-separated lines and uses the second field as the word and the third as its part of
  // speech. A file that does not open yields no lines and adds nothing; a line with fewer than
  // three fields is skipped.
  void CargarFuente(bool ingles, const char* ruta) {
    std::ifstream f(std::filesystem::path(FORMBANK32_RAIZ) / ruta);
    std::string linea;
    while (std::getline(f, linea)) {
      std::istringstream s(linea);
      std::string id, palabra, parte;
      if (std::getline(s, id, '\t') && std::getline(s, palabra, '\t') && std::getline(s, parte, '\t')) {
        if (parte == "9") Agregar(ingles, Utf8ToCp1252(palabra));
        else if (parte != "ParteDeLaOracion") dic.Agregar(ingles, Utf8ToCp1252(palabra), 7);
      }
    }
  }
};

Entorno& ElEntorno() {
  // Built on the first call. The benchmarks call this before their loops, so loading the tables
  // and word lists is not timed.
  static Entorno e;
  return e;
}

void Desconjugar(benchmark::State& state, bool ingles, const std::vector<std::string>& palabras) {
  Entorno& e = ElEntorno();
  std::vector<TRegistroPalabra> salida;
  std::vector<FormaIrregularDeContexto> extras;
  OpcionesDeAnalisis o;  // the engine's call: enclitics, mode 0
  // The dictionary outlives each run and its count keeps growing, so the run reports only the
  // difference from this start.
  std::int64_t busquedas = e.dic.busquedas;
  size_t i = 0;
  for (auto _ : state) {
    // Emptying the vector keeps its memory, so later iterations seldom pay for growing it.
    salida.clear();
    const std::string& p = palabras[i++ % palabras.size()];
    if (ingles) {
      e.motor->AnalisisIngles().Analizar(p, extras, e.dic, salida, kRegistrosPorBloque);
    } else {
      e.motor->AnalisisEspanol().Analizar(p, o, e.dic, salida, kRegistrosPorBloque);
    }
    benchmark::DoNotOptimize(salida.data());
  }
  state.counters["lookups"] =
      benchmark::Counter(static_cast<double>(e.dic.busquedas - busquedas), benchmark::Counter::kAvgIterations);
}

// The literals are UTF-8 and the library reads Windows-1252, where "á" is one byte instead of two.
// The conversion happens before Desconjugar is entered, outside the timing.
std::vector<std::string> Cp(std::initializer_list<const char*> l) {
  std::vector<std::string> r;
  for (const char* s : l) r.push_back(Utf8ToCp1252(s));
  return r;
}

void BM_DesconjugarInglesNoVerbos(benchmark::State& state) {
  Desconjugar(state, true, Cp({"the", "of", "because", "table", "very", "green", "quickly", "between", "it", "and"}));
}
BENCHMARK(BM_DesconjugarInglesNoVerbos);

void BM_DesconjugarInglesFormasVerbales(benchmark::State& state) {
  // Mixes irregular forms (went, taken) with spelling changes (stopped, tries, lying) and plain
  // endings (walked). One iteration handles one word, so the time is a mean per word.
  Desconjugar(state, true, Cp({"went", "stopped", "tries", "lying", "goes", "houses", "taken", "walked"}));
}
BENCHMARK(BM_DesconjugarInglesFormasVerbales);

void BM_DesconjugarEspanolSinEncliticos(benchmark::State& state) {
  Desconjugar(state, false, Cp({"cantábamos", "tuvieron", "acuesto", "dieron", "cantara", "empiece"}));
}
BENCHMARK(BM_DesconjugarEspanolSinEncliticos);

void BM_DesconjugarEspanolConEncliticos(benchmark::State& state) {
  // Commands, gerunds and an infinitive with one or two pronouns attached: "dámelo" is da + me +
  // lo, with an accent the bare form lacks.
  Desconjugar(state, false, Cp({"dámelo", "acuéstate", "dándoselo", "tenerlo", "cantándolas"}));
}
BENCHMARK(BM_DesconjugarEspanolConEncliticos);

// One full table as the conjugator shows it: 17 tenses with the gerund and
// the participle, of a verb not conjugated before.
void BM_TablaCompletaEspanol(benchmark::State& state) {
  Entorno& e = ElEntorno();
  OpcionesDeConjugacion o;
  o.paraMostrar = true;
  for (auto _ : state) {
    // Made anew in each iteration, so a table never profits from what an earlier conjugator may
    // hold.
    ConjugadorDeFrases frases(e.motor->Espanol());
    for (int t = 1; t <= 17; ++t) {
      TablaDeFormas f = frases.Conjugar("acostarse", 2, t, o);
      benchmark::DoNotOptimize(f.formas[1].data());
    }
  }
}
BENCHMARK(BM_TablaCompletaEspanol);

void BM_TablaCompletaIngles(benchmark::State& state) {
  Entorno& e = ElEntorno();
  for (auto _ : state) {
    // One iteration is all 17 calls, so the time shown is for the whole table and not for one
    // tense.
    for (int t = 1; t <= 17; ++t) {
      TablaInglesa f = e.motor->Ingles().Conjugar("take one's time", 167, false, t, {});
      benchmark::DoNotOptimize(f.formas[1].data());
    }
  }
}
BENCHMARK(BM_TablaCompletaIngles);

}  // namespace

BENCHMARK_MAIN();
