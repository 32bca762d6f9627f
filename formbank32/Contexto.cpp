#include "formbank32/Contexto.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

#include "common/FirmaDeArchivos.h"

namespace parlino::formbank {

namespace {

// A form of irreging.dic: up to the zero, without the padding blanks.
std::string FormaDeRegistro(const char (&campo)[13]) {
  std::string s(campo, sizeof(campo));
  s = s.substr(0, s.find('\0'));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void AgregarFormas(const std::vector<TIrregularFormRecord>& registros,
                   std::vector<FormaIrregularDeContexto>& r) {
  for (const TIrregularFormRecord& x : registros) {
    FormaIrregularDeContexto f{FormaDeRegistro(x.FirstForm), FormaDeRegistro(x.SecondForm), x.BasePosition};
    if (!f.primera.empty() && f.posicionBase > 0) r.push_back(std::move(f));
  }
}

struct Cache {
  std::mutex m;
  // The thread that holds the engine: a nested call on that thread is
  // refused instead of waiting on the mutex it already holds. (An owner id
  // rather than a thread-local flag: the leak checker of our sanitizer
  // toolchain misreads the thread-local block of a library loaded at run
  // time and stops the program.)
  std::atomic<std::thread::id> dueno{};
  const FlujoDeDatos* flujo = nullptr;
  std::int64_t tamano = -1;
  std::uint64_t identidad = 0;
  std::uint64_t version = 0;
  std::unique_ptr<MotorDeConjugacion> motor;
  // The irregular forms of the last context, and the records they were
  // made from: every English de-conjugation needs them, and the records
  // change only when the context is opened again.
  std::vector<TIrregularFormRecord> registros;
  std::vector<FormaIrregularDeContexto> formas;
  // The remembered de-conjugations and the context and files they hold for.
  const TArchivosDiccionario* contexto = nullptr;
  TFirmaDeArchivos firma;
  std::unordered_map<std::string, UsoDelMotor::Desconjugacion> desconjugaciones;
  // Bumped at every change of context or files: never 0 once a context is
  // remembered (the first one differs from no context), so 0 says none.
  std::uint64_t generacion = 0;
};

// De-conjugations remembered at most; past it they are gathered again.
constexpr std::size_t kDesconjugacionesRecordadas = 16384;

// The remembered de-conjugations of the context, emptied when it is
// another context or its files changed; null when it remembers nothing.
std::unordered_map<std::string, UsoDelMotor::Desconjugacion>* DesconjugacionesAlDia(
    Cache& c, const TArchivosDiccionario* contexto) {
  if (contexto == nullptr) return nullptr;
  // Every de-conjugation asks; the files rarely change in between.
  if (c.contexto == contexto && FirmaSigueIgual(*contexto, c.firma)) return &c.desconjugaciones;
  TFirmaDeArchivos firma;
  if (!FirmaDeArchivos(*contexto, firma)) return nullptr;
  if (c.contexto != contexto || !(c.firma == firma)) {
    c.desconjugaciones.clear();
    c.contexto = contexto;
    c.firma = firma;
    ++c.generacion;
  }
  return &c.desconjugaciones;
}

// Whether `guardados` holds the records of both lists in order. Compared as
// bytes: equal bytes are equal records, and the copy kept was made byte for
// byte, so only records really made anew (padding and all) are read again.
bool MismosRegistros(const std::vector<TIrregularFormRecord>& guardados,
                     const std::vector<TIrregularFormRecord>& primeros,
                     const std::vector<TIrregularFormRecord>& segundos) {
  if (guardados.size() != primeros.size() + segundos.size()) return false;
  const auto iguales = [](const TIrregularFormRecord* a, const std::vector<TIrregularFormRecord>& b) {
    return b.empty() || std::memcmp(a, b.data(), b.size() * sizeof(TIrregularFormRecord)) == 0;
  };
  return iguales(guardados.data(), primeros) && iguales(guardados.data() + primeros.size(), segundos);
}

}  // namespace

FlujoDeDatos* FlujoDeVerbos(TArchivosDiccionario* contexto) {
  return contexto ? contexto->verbos.get() : nullptr;
}

bool EnListaSinConjugacion(TArchivosDiccionario* contexto, std::string_view palabra) {
  return contexto && contexto->NoConjugationList.Contiene(palabra);
}

std::vector<FormaIrregularDeContexto> FormasIrregularesDeContexto(TArchivosDiccionario* contexto) {
  std::vector<FormaIrregularDeContexto> r;
  if (!contexto) return r;
  AgregarFormas(contexto->IrregularForms, r);
  AgregarFormas(contexto->ExtraIrregularForms, r);
  return r;
}

namespace {

Cache& LaCache() {
  static Cache c;
  return c;
}

MotorDeConjugacion* CargarMotor(Cache& c, TArchivosDiccionario* contexto) {
  FlujoDeDatos* flujo = FlujoDeVerbos(contexto);
  if (!flujo) return nullptr;
  // One verbos.dic at a time: another stream, or the same one rewritten, is read anew.
  // A file image answers for itself: one opened at the address of a stream
  // closed before it (a re-open) is another image, whatever its size.
  std::int64_t tamano = flujo->Tamano();
  const std::uint64_t identidad = flujo->IdentidadDeImagen();
  const std::uint64_t version = flujo->VersionDeImagen();
  if (flujo == c.flujo && tamano == c.tamano && identidad == c.identidad && version == c.version) {
    return c.motor.get();
  }
  c.flujo = flujo;
  c.tamano = tamano;
  c.identidad = identidad;
  c.version = version;
  c.motor.reset();
  TablasDeConjugacion tablas;
  std::string error;
  if (tablas.Leer(*flujo, &error)) c.motor = std::make_unique<MotorDeConjugacion>(std::move(tablas));
  return c.motor.get();
}

}  // namespace

void OlvidarLoRecordado() {
  Cache& c = LaCache();
  if (c.dueno.load() == std::this_thread::get_id()) return;
  const std::lock_guard<std::mutex> bloqueo(c.m);
  if (!c.desconjugaciones.empty()) {
    decltype(c.desconjugaciones)().swap(c.desconjugaciones);
    // What an analysis kept under the de-conjugations' generation goes too.
    ++c.generacion;
  }
  if (c.motor) c.motor->OlvidarRecuerdos();
}

UsoDelMotor::UsoDelMotor(TArchivosDiccionario* contexto) {
  Cache& c = LaCache();
  if (c.dueno.load() == std::this_thread::get_id()) return;
  bloqueo_ = std::unique_lock<std::mutex>(c.m);
  c.dueno.store(std::this_thread::get_id());
  dueno_ = true;
  motor_ = CargarMotor(c, contexto);
}

const std::vector<FormaIrregularDeContexto>& UsoDelMotor::FormasIrregulares(
    TArchivosDiccionario* contexto) {
  static const std::vector<FormaIrregularDeContexto> kNinguna;
  if (!dueno_) return kNinguna;
  Cache& c = LaCache();
  if (contexto == nullptr) return kNinguna;
  if (!MismosRegistros(c.registros, contexto->IrregularForms, contexto->ExtraIrregularForms)) {
    c.formas = FormasIrregularesDeContexto(contexto);
    c.registros = contexto->IrregularForms;
    c.registros.insert(c.registros.end(), contexto->ExtraIrregularForms.begin(),
                       contexto->ExtraIrregularForms.end());
  }
  return c.formas;
}

const UsoDelMotor::Desconjugacion* UsoDelMotor::Recordada(TArchivosDiccionario* contexto,
                                                          const std::string& clave) {
  if (!dueno_) return nullptr;
  auto* recordadas = DesconjugacionesAlDia(LaCache(), contexto);
  if (recordadas == nullptr) return nullptr;
  const auto hallada = recordadas->find(clave);
  return hallada == recordadas->end() ? nullptr : &hallada->second;
}

void UsoDelMotor::Recordar(TArchivosDiccionario* contexto, const std::string& clave,
                           Desconjugacion d) {
  if (!dueno_) return;
  auto* recordadas = DesconjugacionesAlDia(LaCache(), contexto);
  if (recordadas == nullptr) return;
  if (recordadas->size() >= kDesconjugacionesRecordadas) recordadas->clear();
  recordadas->insert_or_assign(clave, std::move(d));
}

std::uint64_t UsoDelMotor::GeneracionDeRecuerdos(TArchivosDiccionario* contexto) {
  if (!dueno_) return 0;
  Cache& c = LaCache();
  return DesconjugacionesAlDia(c, contexto) == nullptr ? 0 : c.generacion;
}

UsoDelMotor::~UsoDelMotor() {
  if (dueno_) LaCache().dueno.store(std::thread::id());
}

}  // namespace parlino::formbank
