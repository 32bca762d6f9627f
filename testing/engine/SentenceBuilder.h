// Builds an English sentence state by hand for the engine's rule tests:
// words with their tokens and senses (letter, subcategory, rank, codes and
// texts), without a dictionary. The state is set up as the per-sentence
// reset leaves it: every word open, nothing chosen or committed, and
// multiword senses in force as the lexical analysis leaves them.
//
//   OracionDePrueba o;
//   o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
//   o.Palabra("dog", {{.Letra = 'H', .Traduccion = "perro", .Subcategoria = 5}});
//   ReglaBajoPrueba(nullptr, o.Estado());
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"

namespace parlino::prueba {

// One sense of a test word. Texts default to the word's token; a sense comes
// from the dictionary (position 1) unless `PosicionInglesa` says otherwise.
struct AcepcionDePrueba {
  char Letra = 'H';
  std::string Traduccion;
  uint8_t Subcategoria = 0;
  uint8_t NivelDeUso = 0;  // rank: smaller is preferred
  uint8_t Tiempo = 0;
  uint8_t Persona = 0;
  uint8_t Genero = 0;
  uint8_t Numero = 0;
  uint8_t Complemento = 0;
  uint8_t CodigoDeConstruccion = 0;
  uint8_t PalabrasExtra = 0;  // further words the sense spans
  std::string Ingles;         // the English form; the token when empty
  int32_t PosicionInglesa = 1;
  int32_t PosicionTraduccion = 1;  // -1 no translation entry, -113 not from the dictionary
  std::function<void(TRegAcepcion&)> Ajustar;  // any other field
};

class OracionDePrueba {
 public:
  OracionDePrueba();
  ~OracionDePrueba();
  OracionDePrueba(const OracionDePrueba&) = delete;
  OracionDePrueba& operator=(const OracionDePrueba&) = delete;

  // Appends a word and its token (tokens are laid out as if joined by single
  // blanks) and answers its position. Each sense covers the word's token and
  // the tokens of the `PalabrasExtra` words after it; its snapshot is taken.
  // A word fixed on `letraLexica` gets `preseleccionada` as its preselected
  // sense (kAcepcionPendiente: none chosen yet).
  int32_t Palabra(const std::string& token, std::initializer_list<AcepcionDePrueba> acepciones,
                  char letraLexica = kLetraAbierta, uint8_t preseleccionada = 0);
  // The same for senses a test table holds.
  int32_t Palabra(const std::string& token, const std::vector<AcepcionDePrueba>& acepciones,
                  char letraLexica = kLetraAbierta, uint8_t preseleccionada = 0);
  // Takes word i out of the word list, as when a multiword sense of the word
  // before absorbed it; its token's sense list stays among the lexical lists.
  void Absorber(int32_t i);
  // The syntax window's overrides of word i (255 / 0: none).
  void Forzar(int32_t i, uint8_t tiempo, uint8_t genero = 0, uint8_t numero = 0);
  // Opens clause level depth + 1 at word `inicio` with the frame kind.
  void AbrirNivel(int32_t inicio, uint8_t tipo);

  TRegGlobalIng* Estado() { return estado_; }
  // Hands the state, with its token list, to the caller (a sentence handle,
  // which then frees it); the builder keeps nothing.
  TRegGlobalIng* Soltar() {
    TRegGlobalIng* estado = estado_;
    estado_ = nullptr;
    return estado;
  }
  // The stored record of sense j of word i (the test must not ask outside).
  TRegAcepcion& Sentido(int32_t i, int32_t j);
  // Commits word i with its letter and sense, as the commit operations do.
  void Confirmar(int32_t i, char letra, uint8_t acepcion);
  // Commits word 0 as the subject (with its letter) and word 1 as the
  // clause's linking verb, and stands at word 2: where the rules after
  // "he is" start.
  TRegGlobalIng* TrasSujetoYCopula(char letraDelSujeto);
  // The text of the sentence as its tokens were laid out.
  const std::string& Texto() const { return texto_; }

 private:
  int32_t Agregar(const std::string& token, std::span<const AcepcionDePrueba> acepciones,
                  char letraLexica, uint8_t preseleccionada);

  TRegGlobalIng* estado_ = nullptr;
  std::string texto_;
};

// The translation text of sense j of word w ("" when it has none).
std::string TextoTraducido(TRegGlobalIng* e, int32_t w, int32_t j);

}  // namespace parlino::prueba
