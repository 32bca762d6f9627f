#include "formbank32/Contexto.h"

#include <memory>
#include <string>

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
  const FlujoDeDatos* flujo = nullptr;
  std::int64_t tamano = -1;
  std::unique_ptr<MotorDeConjugacion> motor;
};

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

// Set while this thread holds the engine; the flag, not the mutex, refuses a
// nested call on the same thread.
thread_local bool tEnLaBiblioteca = false;

MotorDeConjugacion* CargarMotor(Cache& c, TArchivosDiccionario* contexto) {
  FlujoDeDatos* flujo = FlujoDeVerbos(contexto);
  if (!flujo) return nullptr;
  // One verbos.dic at a time: another stream, or the same one rewritten, is read anew.
  std::int64_t tamano = flujo->Tamano();
  if (flujo == c.flujo && tamano == c.tamano) return c.motor.get();
  c.flujo = flujo;
  c.tamano = tamano;
  c.motor.reset();
  TablasDeConjugacion tablas;
  std::string error;
  if (tablas.Leer(*flujo, &error)) c.motor = std::make_unique<MotorDeConjugacion>(std::move(tablas));
  return c.motor.get();
}

}  // namespace

UsoDelMotor::UsoDelMotor(TArchivosDiccionario* contexto) {
  if (tEnLaBiblioteca) return;
  Cache& c = LaCache();
  bloqueo_ = std::unique_lock<std::mutex>(c.m);
  tEnLaBiblioteca = true;
  dueno_ = true;
  motor_ = CargarMotor(c, contexto);
}

UsoDelMotor::~UsoDelMotor() {
  if (dueno_) tEnLaBiblioteca = false;
}

}  // namespace parlino::formbank
