// Everything the library works with, made once from the tables of one
// verbos.dic: the conjugators of both languages, the phrase layer and the
// analysers. The entry points keep one for the database context they are
// given (Contexto.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/ConjugacionInglesa.h"
#include "formbank32/DatosConjugacion.h"
#include "formbank32/Desconjugacion.h"
#include "formbank32/FrasesEspanolas.h"
#include "formbank32/TablasDeConjugacion.h"

namespace parlino::formbank {

class MotorDeConjugacion {
 public:
  explicit MotorDeConjugacion(TablasDeConjugacion tablas);
  MotorDeConjugacion(const MotorDeConjugacion&) = delete;
  MotorDeConjugacion& operator=(const MotorDeConjugacion&) = delete;

  const TablasDeConjugacion& Tablas() const { return tablas_; }
  const ConjugadorEspanol& Espanol() const { return espanol_; }
  const ConjugadorDeFrases& Frases() const { return frases_; }
  const ConjugadorIngles& Ingles() const { return ingles_; }
  // Made at the first Spanish analysis: building it costs about as much as
  // reading the tables, and the English-to-Spanish direction never asks.
  AnalizadorEspanol& AnalisisEspanol() {
    if (!analisisEspanol_) analisisEspanol_ = std::make_unique<AnalizadorEspanol>(espanol_);
    return *analisisEspanol_;
  }
  AnalizadorIngles& AnalisisIngles() { return analisisIngles_; }

  // Ingles().Conjugar, remembered per text, codes, tense and options: the
  // answer depends on this engine's tables alone, so it holds for as long as
  // the engine does. Valid until the next call.
  const TablaInglesa& ConjugarIngles(std::string_view texto, int codigo, bool doblar, int tiempo,
                                     const ConjugadorIngles::Opciones& opciones);
  // Frases().Conjugar, remembered the same way, and per agreement routines
  // by their addresses (the dictionary library's, which answer by the text
  // alone). Valid until the next call.
  const TablaDeFormas& ConjugarFrase(std::string_view texto, int clase, int tiempo,
                                     const OpcionesDeConjugacion& opciones, const void* femenizar,
                                     const void* pluralizar, const Concordancia& concordancia);

  // The forms of the database's Spanish verbs (the positions verbos.dic
  // lists) that the word is, without pronouns; empty when the file lists none.
  std::vector<DatosConjugacion> BuscarConjugacion(std::string_view palabra);

  // Lets go of the conjugations and analyses remembered so far, and of the
  // room they took; the tables and what was made from them stay.
  void OlvidarRecuerdos();

 private:
  TablasDeConjugacion tablas_;
  ConjugadorEspanol espanol_;
  ConjugadorDeFrases frases_;
  ConjugadorIngles ingles_;
  std::unique_ptr<AnalizadorEspanol> analisisEspanol_;
  AnalizadorIngles analisisIngles_;
  // Made at the first BuscarConjugacion: building an analyser costs about
  // as much as reading the tables, and translation never asks.
  std::unique_ptr<AnalizadorEspanol> analisisDeIndice_;
  std::unordered_map<std::string, TablaInglesa> inglesas_;
  std::unordered_map<std::string, TablaDeFormas> espanolas_;
};

}  // namespace parlino::formbank
