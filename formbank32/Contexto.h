// What the library reads from the database context: verbos.dic (its tables),
// the no-conjugation list and the irregular English forms of irreging.dic and
// of the program's built-in table. The tables are read once per verbos.dic
// stream and kept until the context holds another.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "formbank32/Desconjugacion.h"
#include "formbank32/MotorDeConjugacion.h"

namespace parlino::formbank {

// The context's verbos.dic stream; null when it has none.
FlujoDeDatos* FlujoDeVerbos(TArchivosDiccionario* contexto);

// The word (any case) is on the context's no-conjugation list.
bool EnListaSinConjugacion(TArchivosDiccionario* contexto, std::string_view palabra);

// irreging.dic's records and the built-in ones, as far as the context has them.
std::vector<FormaIrregularDeContexto> FormasIrregularesDeContexto(TArchivosDiccionario* contexto);

// Lets go of the de-conjugations, conjugations and analyses the library
// remembers, for whatever context, and of the room they took; the tables read
// from verbos.dic stay. Waits for a call in progress on another thread; on a
// thread inside the library it does nothing.
void OlvidarLoRecordado();

// The library's engine for the context's verbos.dic, held for the length of
// one entry point's call. Motor() is null when the context has none or it
// does not read (the entry points then answer with empty results), and also
// when this thread is already inside the library: a dictionary callback that
// calls back into the library gets an empty answer instead of a deadlock or
// an engine swapped out from under the outer call.
class UsoDelMotor {
 public:
  explicit UsoDelMotor(TArchivosDiccionario* contexto);
  ~UsoDelMotor();
  UsoDelMotor(const UsoDelMotor&) = delete;
  UsoDelMotor& operator=(const UsoDelMotor&) = delete;

  MotorDeConjugacion* Motor() const { return motor_; }
  // FormasIrregularesDeContexto, made once for as long as the context's
  // records stay the same; valid while this use lasts. Empty for a use that
  // got no engine because the thread is already inside the library.
  const std::vector<FormaIrregularDeContexto>& FormasIrregulares(TArchivosDiccionario* contexto);

  // The de-conjugations of the context remembered under `clave` (the word,
  // the direction, the options and the dictionary routines): a word is
  // analysed again only after the context's files changed. Null when none
  // is remembered, or when the context remembers nothing (its files can
  // change unseen: common/FirmaDeArchivos.h).
  struct Desconjugacion {
    std::vector<TRegistroPalabra> registros;
    int deTabla = 0;
  };
  const Desconjugacion* Recordada(TArchivosDiccionario* contexto, const std::string& clave);
  void Recordar(TArchivosDiccionario* contexto, const std::string& clave, Desconjugacion d);
  // A number that changes whenever the remembered de-conjugations are
  // dropped (another context, or its files changed), for what an analysis
  // keeps under the same rules; 0 when the context remembers nothing.
  std::uint64_t GeneracionDeRecuerdos(TArchivosDiccionario* contexto);

 private:
  std::unique_lock<std::mutex> bloqueo_;
  bool dueno_ = false;
  MotorDeConjugacion* motor_ = nullptr;
};

}  // namespace parlino::formbank
