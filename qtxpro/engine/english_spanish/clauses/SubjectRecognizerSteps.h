// The working state of one subject recognition, shared by its three units: the search up to
// the head (SubjectRecognizer.cpp), what follows the head (SubjectAfterHead.cpp) and the
// acceptance checks with their retries (SubjectAcceptance.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino::sujeto {

// Where the recognition goes next. Every path of the search ends in the checks or in the final
// step; the retries start new attempts.
enum class TPaso {
  kIntento,      // a new attempt
  kRelativo,     // the reading of a noun phrase that carries a relative clause
  kBarrido,      // the word scan, from its preamble
  kPalabra,      // the word scan, at the current word
  kTrasConjuncion,  // the word scan after a conjunction, past its first tests
  kNucleo,       // the head word
  kTurnos,       // after the head
  kFinDeBarrido, // the scan has ended
  kComprobar,    // the acceptance checks
  kPruebaDeModo, // the mode's test of the verb
  kFinal,        // the final step
  kSalir,
};

class TReconocedorDeSujeto {
 public:
  TReconocedorDeSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t modo,
                       uint8_t extender, uint8_t conjuncion, int32_t& fin,
                       uint8_t& marcaDePredicado, int32_t inicio, int32_t numero,
                       uint8_t relativo, uint8_t serie);
  ~TReconocedorDeSujeto();
  TReconocedorDeSujeto(const TReconocedorDeSujeto&) = delete;
  TReconocedorDeSujeto& operator=(const TReconocedorDeSujeto&) = delete;

  bool Reconocer();

 private:
  // Search up to the head.
  TPaso Intento();
  TPaso Directos();
  TPaso Relativo();
  TPaso Barrido();
  TPaso Palabra(bool trasConjuncion);
  TPaso Nucleo();
  // After the head.
  TPaso Turnos();
  TPaso Conjuncion();
  TPaso FinDeBarrido();
  // Acceptance.
  TPaso Comprobar();
  TPaso ComprobarRelativo(bool& abandonar);
  TPaso Respaldo();
  TPaso PruebaDeModo();
  TPaso Final();
  TPaso ModoSeis();

  // Small tests.
  bool Es(int32_t p, char letra, uint8_t sub = 0) const;
  bool EnRango(int32_t p, char letra, int32_t minima, int32_t maxima) const;
  bool Mayor(int32_t p, char letra, uint8_t sub) const;
  bool Comunes(int32_t p, char letra) const;
  bool ParticipioAdjetivo(int32_t p) const;
  bool Texto(int32_t p, const char* texto) const;
  bool PrimerTexto(int32_t p, const char* texto) const;
  bool RelativoQue(int32_t p) const;  // "that", "which" or "who" read as 'B 2'
  // A finite verb after x (adverbs between), agreeing with the number: its position in `verbo`.
  bool VerboSigue(int32_t x, int32_t numero, int32_t& verbo, int32_t maximo = 6) const;
  bool VerboSigue(int32_t x, int32_t numero) const;
  // A noun and an agreeing verb after x: the verb's position.
  bool NombreYVerbo(int32_t x, int32_t numero, int32_t& verbo) const;
  bool FraseNominal(int32_t inicio, int32_t p, int32_t& fin, uint8_t determinante,
                    uint8_t numero) const;
  bool FraseNominalSigue(int32_t p, uint8_t numero, uint8_t determinante) const;
  bool Grupo(int32_t p, int32_t clase, int32_t variante) const;
  bool Grupo(int32_t p) const;  // with the call's kind and variant
  bool Complemento(int32_t p) const;
  bool Complemento(int32_t p, int32_t& ultimo) const;
  bool FinDeComplemento(int32_t desde, int32_t numero, int32_t& fin) const;
  // The person the noun phrase at p gives its verb (0 none), with its head.
  uint8_t ConcordanciaDeFrase(int32_t p, int32_t& cabeza) const;
  bool ComprobarTipo(int32_t p);
  bool EsYo(int32_t p) const;
  int32_t NumeroDeConcordancia(int32_t p) const;  // of the sense just found, 0 counted as 3
  // Fixes the word's lexical letter with no sense chosen yet.
  void FijarLetra(int32_t p, char letra);
  void NoHallado() { hallado_ = false; }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  int32_t& fin_;
  uint8_t& marcaDePredicado_;
  int32_t consultas_;

  // The call.
  int32_t modo_;
  bool v20_ = false, v30_ = false, v40_ = false;
  int32_t claseDeGrupo_ = 4;
  int32_t varianteDeGrupo_ = 0;
  uint8_t extender_;
  uint8_t conjuncion_;
  uint8_t serie_;
  int32_t numeroDelLlamador_;
  uint8_t relativoDelLlamador_;
  int32_t inicio_;

  // The search.
  uint8_t relativo_;
  bool repliegue_ = true;  // the relative reading may fall back on the plain one
  int32_t etapa_ = 0;      // of the relative reading: 0 plain scan, 1 own subject, 2 pronoun subject
  bool hallado_ = false;
  int32_t p_ = 0;
  int32_t posicionDelIntento_ = 0;
  int32_t numero_ = 0;
  int32_t numeroDelIntento_ = 0;
  int32_t numeroDeCoordinacion_ = 0;
  int32_t numeroRelativo_ = 0;
  int32_t numeroDeCuantificador_ = 0;
  bool cuantificadorReciente_ = false;
  bool conjuncionPlural_ = false;
  bool pluralVisto_ = false;
  bool personal_ = false;
  bool pronombre1_ = false, pronombre2_ = false;
  bool yo_ = false;
  bool posesivo_ = false;
  bool continuacion_ = false;
  bool directo_ = true;
  bool comaConjuncion_ = false;
  bool bucleDeCoordinacion_ = true;
  int32_t inicioDeConjunto_ = 0;
  int32_t nucleo_ = -1;       // the head found by the word scan
  int32_t ultimo_ = -1;       // the last word taken into the subject after the head
  int32_t nucleoRelativo_ = -1;  // head of the noun phrase that carries a relative clause
  int32_t tipoDeCoordinacion_ = 0;

  // Candidates of the checks.
  int32_t candidato1_ = -1, candidato2_ = -1, candidato_ = -1;
  int32_t finGuardado_ = -1, candidatoGuardado_ = -1;
  int32_t respaldo_ = -1;  // -1 none, -5 the current candidate, else a position
  bool reintento_ = false;
  bool modoReducido_ = false;  // the mode became 3 for the rest of the call

  // Letters fixed for the moment, put back on every return.
  struct TLetraPrestada {
    int32_t p;
    char letra;
    uint8_t preseleccionada;
  };
  std::vector<TLetraPrestada> prestadas_;
};

}  // namespace parlino::sujeto
