// The Spanish side of a translation: the target word-order pass (clause
// rules, agreement, adjective placement) and the output text of the sentence,
// per sentence, over the bundled dictionary. The sentences are analysed by
// hand (letters, senses, clause levels) so that the figure does not depend
// on the parse; each round starts from the senses as the analysis left them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Cp1252.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/phrases/OutputText.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

struct Pal {
  const char* token;
  char letra;
  const char* traduccion;
  uint8_t sub = 0;
  uint8_t genero = 1;
  uint8_t numero = 1;
  uint8_t verbo = 0;  // conjugation class + 1 for a verb in the present
  bool modificador = false;  // a noun that modifies the next one
  const char* ingles = nullptr;  // the English form when not the token
};

// A committed sentence with its clause levels (start, kind, copula pair)
// and a copy of every sense to start each round from.
class Oracion {
 public:
  // Clause c has kind `tipos[c]` (0 when not given).
  explicit Oracion(const std::vector<std::vector<Pal>>& clausulas,
                   const std::vector<uint8_t>& tipos = {}) {
    for (std::size_t c = 0; c < clausulas.size(); ++c) {
      const std::vector<Pal>& clausula = clausulas[c];
      const int32_t inicio = static_cast<int32_t>(o_.Estado()->AcepcionesPorPalabra->Count);
      int32_t copula = -1;
      for (const Pal& p : clausula) {
        const bool nucleo = p.letra == 'H' && !p.modificador;
        const uint8_t clase = p.verbo == 0 ? 0 : static_cast<uint8_t>(p.verbo - 1);
        const bool esVerbo = p.verbo != 0;
        const int32_t i = o_.Palabra(p.token, {{.Letra = p.letra,
                                                .Traduccion = Utf8ToCp1252(p.traduccion),
                                                .Subcategoria = p.sub,
                                                .Tiempo = static_cast<uint8_t>(esVerbo ? 1 : 0),
                                                .Persona = static_cast<uint8_t>(esVerbo ? 3 : 0),
                                                .Genero = p.genero,
                                                .Numero = p.numero,
                                                .Ingles = p.ingles == nullptr ? "" : p.ingles,
                                                .Ajustar = [=](TRegAcepcion& r) {
                                                  r.MarcaAdjunto = nucleo ? 1 : 0;
                                                  r.NumeroTraduccion = clase;
                                                }}});
        o_.Confirmar(i, p.letra, 0);
        if (esVerbo) copula = i;
      }
      o_.AbrirNivel(inicio, c < tipos.size() ? tipos[c] : 0);
      TNivelDeClausula& nivel = o_.Estado()->NivelesDeClausula[o_.Estado()->ProfundidadDeClausula];
      nivel.FinDeClausula = static_cast<int32_t>(o_.Estado()->AcepcionesPorPalabra->Count) - 1;
      if (copula >= 0) nivel.PosicionesDeNivel = {copula, copula + 1};
    }
    TRegGlobalIng* e = o_.Estado();
    for (int32_t i = 0; i < e->AcepcionesPorPalabra->Count; ++i) {
      TRegAcepcion r;
      AcepcionDePalabra(e, i, 0)->Leer(r);
      copias_.push_back(r);
    }
  }

  // The senses and output slots as the analysis left them.
  void Reiniciar() {
    TRegGlobalIng* e = o_.Estado();
    for (std::size_t i = 0; i < copias_.size(); ++i) {
      AcepcionDePalabra(e, static_cast<int32_t>(i), 0)->Escribir(copias_[i]);
    }
    for (int32_t k = 0; k <= kUltimaPalabra; ++k) {
      TSalidaDePalabra& s = e->Salidas[k];
      s.Marca = 0;
      s.ClaseDeInsercion = 0;
      s.TextoDeSalida.AssignPChar("");
      s.TextoInsertado.AssignPChar("");
      e->MarcasDeDestino1[k] = 0;
      e->MarcasDeDestino2[k] = 0;
      e->MarcasDeDestino3[k] = 0;
      e->ValorDeDestino[k] = -1;
    }
  }

  TRegGlobalIng* Estado() { return o_.Estado(); }
  int32_t Palabras() const { return static_cast<int32_t>(copias_.size()); }

 private:
  prueba::OracionDePrueba o_;
  std::vector<TRegAcepcion> copias_;
};

prueba::DiccionarioDePrueba& Diccionario() {
  static prueba::DiccionarioDePrueba dic{PARLINO_BUNDLED_DATABASE};
  return dic;
}

std::vector<std::unique_ptr<Oracion>> OracionesCorrientes() {
  std::vector<std::unique_ptr<Oracion>> v;
  v.push_back(std::make_unique<Oracion>(std::vector<std::vector<Pal>>{
      {{"the", 'I', "el"}, {"girls", 'H', "chica", 0, 2, 2}, {"are", 'K', "ser", 0, 2, 2, 26},
       {"tall", 'A', "alto", 1}}}));
  v.push_back(std::make_unique<Oracion>(std::vector<std::vector<Pal>>{
      {{"she", 'F', "ella", 1, 2}, {"has", 'K', "tener", 0, 2, 1, 42}},
      {{"a", 'I', "un"}, {"white", 'A', "blanco", 1}, {"cat", 'H', "gato"}}}));
  v.push_back(std::make_unique<Oracion>(std::vector<std::vector<Pal>>{
      {{"the", 'I', "el"}, {"car", 'H', "coche", 0, 1, 1, 0, true}, {"door", 'H', "puerta", 0, 2},
       {"is", 'K', "estar", 0, 2, 1, 29}, {"open", 'A', "abierto", 1}}}));
  v.push_back(std::make_unique<Oracion>(std::vector<std::vector<Pal>>{
      {{"he", 'F', "él", 1}, {"is", 'K', "ser", 0, 1, 1, 26}},
      {{"a", 'I', "un"}, {"good", 'A', "buen", 1}, {"man", 'H', "hombre"}}}));
  return v;
}

// 121 words: thirty noun groups "the big red houses" after one verb.
std::unique_ptr<Oracion> OracionLarga() {
  std::vector<std::vector<Pal>> clausulas;
  clausulas.push_back({{"see", 'K', "ver", 0, 1, 1, 1}});
  for (int k = 0; k < 30; ++k) {
    clausulas.push_back({{"the", 'I', "el"},
                         {"big", 'A', "grande", 1},
                         {"red", 'A', "rojo", 1},
                         {"houses", 'H', "casa", 0, 2, 2}});
  }
  return std::make_unique<Oracion>(clausulas);
}

// 121 words of every noun-group clause rule after one verb: seven rounds of
// a noun group (the dog food), a possessive (John's car), coordinated
// modifiers (the red and the green apples) and a quantity group (two kilo
// rice bags), and two more quantity groups.
std::unique_ptr<Oracion> OracionDeGrupos() {
  const std::vector<Pal> grupoNominal = {
      {"the", 'I', "el"}, {"dog", 'H', "perro", 0, 1, 1, 0, true}, {"food", 'H', "comida", 0, 2}};
  const std::vector<Pal> posesivo = {{"John", 'H', "John", 5, 1, 1, 0, true},
                                     {"'s", ' ', "", 0, 1, 1, 0, false, "'s"},
                                     {"car", 'H', "coche"}};
  const std::vector<Pal> coordinacion = {{"the", 'I', "el"},       {"red", 'A', "rojo", 1},
                                         {"and", 'B', "y", 1},     {"the", 'I', "el"},
                                         {"green", 'A', "verde", 1}, {"apples", 'H', "manzana", 0, 2, 2}};
  const std::vector<Pal> cantidad = {{"two", 'A', "dos", 8},
                                     {"kilo", 'H', "kilo", 0, 1, 1, 0, true},
                                     {"rice", 'H', "arroz", 0, 1, 1, 0, true},
                                     {"bags", 'H', "bolsa", 0, 2, 2}};
  std::vector<std::vector<Pal>> clausulas{{{"see", 'K', "ver", 0, 1, 1, 1}}};
  std::vector<uint8_t> tipos{0};
  for (int k = 0; k < 7; ++k) {
    clausulas.insert(clausulas.end(), {grupoNominal, posesivo, coordinacion, cantidad});
    tipos.insert(tipos.end(), {20, 23, 21, 1});
  }
  clausulas.insert(clausulas.end(), {cantidad, cantidad});
  tipos.insert(tipos.end(), {1, 1});
  return std::make_unique<Oracion>(clausulas, tipos);
}

void Ordenar(benchmark::State& estado, std::vector<std::unique_ptr<Oracion>>& oraciones) {
  if (!Diccionario().Abierto()) {
    estado.SkipWithError("bundled dictionary not available");
    return;
  }
  TTira texto(1, 1);
  int64_t oracionesHechas = 0;
  int64_t palabras = 0;
  for (auto _ : estado) {
    for (auto& o : oraciones) {
      estado.PauseTiming();
      o->Reiniciar();
      estado.ResumeTiming();
      OrdenarPalabrasDestino(Diccionario().Contexto(), o->Estado(), 0, 1);
      ConstruirTextoDeSalida(Diccionario().Contexto(), o->Estado(), texto, 1, 0);
      benchmark::DoNotOptimize(texto.Data);
      ++oracionesHechas;
      palabras += o->Palabras();
    }
  }
  estado.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(oracionesHechas), benchmark::Counter::kIsRate);
  estado.counters["words/s"] =
      benchmark::Counter(static_cast<double>(palabras), benchmark::Counter::kIsRate);
}

void OrdenYTextoCorrientes(benchmark::State& estado) {
  static std::vector<std::unique_ptr<Oracion>> oraciones = OracionesCorrientes();
  Ordenar(estado, oraciones);
}
BENCHMARK(OrdenYTextoCorrientes);

void OrdenYTextoDe121Palabras(benchmark::State& estado) {
  static std::vector<std::unique_ptr<Oracion>> oraciones = [] {
    std::vector<std::unique_ptr<Oracion>> v;
    v.push_back(OracionLarga());
    return v;
  }();
  Ordenar(estado, oraciones);
}
BENCHMARK(OrdenYTextoDe121Palabras);

void OrdenYTextoDe121PalabrasEnGrupos(benchmark::State& estado) {
  static std::vector<std::unique_ptr<Oracion>> oraciones = [] {
    std::vector<std::unique_ptr<Oracion>> v;
    v.push_back(OracionDeGrupos());
    return v;
  }();
  Ordenar(estado, oraciones);
}
BENCHMARK(OrdenYTextoDe121PalabrasEnGrupos);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
