// Answers the engine asks of the dictionary again and again, remembered per
// thread for the dictionary they were read from. They hold while its files
// are the same and unchanged, under the rules of the dictionary library's own
// lookup caches (common/FirmaDeArchivos.h): another dictionary or a re-open,
// the program's own writes, another program's additions once read in, and
// the enabled subject fields all drop what was remembered. Options that
// change an answer belong in its key. Callers get copies.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/FirmaDeArchivos.h"

namespace parlino {

// Every memo of a thread is linked into that thread's list while it lives, so
// that a long-running program can let all of them go once a document's run
// is over: a few megabytes of answers that the next run gathers again.
class TRecuerdosDelHilo {
 public:
  TRecuerdosDelHilo(const TRecuerdosDelHilo&) = delete;
  TRecuerdosDelHilo& operator=(const TRecuerdosDelHilo&) = delete;

  // Empties every memo of the calling thread and gives back the room its
  // answers took (the next question asks the dictionary again).
  static void OlvidarTodos() {
    for (TRecuerdosDelHilo* r = Primero(); r != nullptr; r = r->siguiente_) r->Olvidar();
  }

 protected:
  TRecuerdosDelHilo() : siguiente_(Primero()) {
    if (siguiente_ != nullptr) siguiente_->anterior_ = this;
    Primero() = this;
  }
  ~TRecuerdosDelHilo() {
    if (anterior_ != nullptr) anterior_->siguiente_ = siguiente_;
    else Primero() = siguiente_;
    if (siguiente_ != nullptr) siguiente_->anterior_ = anterior_;
  }
  virtual void Olvidar() = 0;

 private:
  // A plain pointer, so that the list needs no destruction of its own at the
  // thread's end, whatever order its memos go in.
  static TRecuerdosDelHilo*& Primero() {
    thread_local TRecuerdosDelHilo* primero = nullptr;
    return primero;
  }
  TRecuerdosDelHilo* anterior_ = nullptr;
  TRecuerdosDelHilo* siguiente_ = nullptr;
};

template <typename Clave, typename Valor, typename Hash = std::hash<Clave>>
class TRecuerdosDeDiccionario final : public TRecuerdosDelHilo {
 public:
  using Mapa = std::unordered_map<Clave, Valor, Hash>;

  // At most `limite` answers; past it they are gathered again.
  explicit TRecuerdosDeDiccionario(std::size_t limite) : limite_(limite) {}

  // The answers remembered for `contexto`, emptied first when it is another
  // dictionary or its files changed; null when nothing read through it may be
  // remembered (a file that is not an image).
  Mapa* AlDia(const TArchivosDiccionario* contexto) {
    if (contexto == nullptr) return nullptr;
    if (contexto_ == contexto && FirmaSigueIgual(*contexto, firma_)) return &respuestas_;
    TFirmaDeArchivos firma;
    if (!FirmaDeArchivos(*contexto, firma)) return nullptr;
    respuestas_.clear();
    contexto_ = contexto;
    firma_ = firma;
    return &respuestas_;
  }

  void Guardar(Mapa& respuestas, Clave clave, Valor valor) {
    if (respuestas.size() >= limite_) respuestas.clear();
    respuestas.emplace(std::move(clave), std::move(valor));
  }

  // The answer remembered under `clave`, or else `calcular()`'s, remembered
  // when the dictionary allows. `rutinas`: the library routines the answers
  // are read through, when a stand-in bound in their place for a while must
  // answer for itself; the answers are dropped when other ones are bound.
  template <typename F>
  Valor Recordado(const TArchivosDiccionario* contexto, Clave clave, F&& calcular,
                  std::initializer_list<const void*> rutinas = {}) {
    Mapa* respuestas = AlDia(contexto);
    if (respuestas == nullptr) return calcular();
    if (!std::equal(rutinas.begin(), rutinas.end(), rutinas_.begin(), rutinas_.end())) {
      respuestas->clear();
      rutinas_.assign(rutinas);
    }
    if (const auto hallada = respuestas->find(clave); hallada != respuestas->end())
      return hallada->second;
    Valor valor = calcular();
    Guardar(*respuestas, std::move(clave), valor);
    return valor;
  }

 private:
  // The bucket array goes too: cleared, the map would keep it at its largest.
  void Olvidar() override { Mapa().swap(respuestas_); }

  std::size_t limite_;
  const TArchivosDiccionario* contexto_ = nullptr;
  TFirmaDeArchivos firma_;
  Mapa respuestas_;
  std::vector<const void*> rutinas_;
};

}  // namespace parlino
