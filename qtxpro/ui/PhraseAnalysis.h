// One analysed phrase as the syntax-control and grammar windows work on it:
// its texts, the word the user selects, the word's meanings and
// translations, and the sentence options. The real analysis lives in the
// engine; tests of the windows use a stand-in that answers from a script.
//
// Texts are UTF-8, with the characters the engine cannot hold put back.
// Positions in them count as Qt counts (UTF-16 units). Word positions count
// across the whole phrase, also when the engine translated it in pieces.
//
// A change re-translates the phrase. It answers false when the
// re-translation failed outright: the analysis is then lost, every query
// gives its neutral answer and the window drops it. A re-translation that
// the engine's cycle guard stopped keeps what it reached (ResultCode 25).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "qtxpro/ui/TranslationEngine.h"

namespace parlino {

// A stretch of a text: first and last position, inclusive.
struct TTextSpan {
  int Start = -1;
  int End = -1;
  friend bool operator==(const TTextSpan&, const TTextSpan&) = default;
};

// Where a word lies: each of its source tokens, and its part of the
// translation (none when it gave no text of its own).
struct TWordPositions {
  std::vector<TTextSpan> Source;
  TTextSpan Translation;
};

// One meaning of the selected word, as the meanings list shows it.
struct TMeaningText {
  std::string Text;
  bool Current = false;  // the meaning the translation uses
  uint8_t ItemFlag = 0;  // 1: the headword has several words
};

// One translation of the chosen meaning.
struct TTranslationText {
  std::string Text;
  bool Used = false;  // the translation the sentence uses
};

// A noun's forms as the grammar window shows them: gender and number of the
// word (its overrides first), the English singular and plural, or the
// Spanish masculine and feminine pairs; empty where there is no form.
struct TNounForms {
  int Gender = 0;
  int Number = 0;
  std::string Singular;
  std::string FeminineSingular;
  std::string Plural;
  std::string FemininePlural;
};

// A verb's conjugation as the grammar window shows it: the word's tense
// (form code) and person, whether its form is irregular, whether it is
// impersonal, and the forms of its tense: Forms[p] is the form of person p.
struct TVerbForms {
  int Tense = 0;
  int Person = 0;
  bool Irregular = false;
  bool Impersonal = false;
  std::array<std::string, 8> Forms;
};

// What a choice of translation reports.
struct TChoiceResult {
  bool Applied = false;
  bool SpanChanged = false;  // either of the two below
  bool WordsChanged = false;       // the selected word's index may have moved
  bool RebuildCategories = false;  // the word's categories must be listed again
};

class TPhraseAnalysis {
 public:
  virtual ~TPhraseAnalysis() = default;

  // False after a change failed outright.
  virtual bool Valid() const = 0;
  // 0, or the engine's result code (25: stopped by the cycle guard, the
  // texts hold what it reached).
  virtual int32_t ResultCode() const = 0;
  virtual std::string SourceText() = 0;
  virtual std::string TranslationText() = 0;
  // One entry per source token, in positions of the two texts above.
  virtual std::vector<TWordAlignment> Alignment() = 0;

  // Selection and navigation.
  virtual bool ObtenerDireccionDeSesion() = 0;  // true: English source
  virtual void ElegirPalabraPorPosicionDeTexto(int position, bool inSource) = 0;
  virtual void ElegirPalabra(int word) = 0;
  virtual int ObtenerPalabraElegida() = 0;
  virtual int ContarPalabrasDeSesion() = 0;
  virtual int BuscarPalabraSiguiente(bool keepVerb) = 0;
  virtual int BuscarPalabraPrevia() = 0;
  virtual TWordPositions ObtenerPosicionesDePalabraEnTextos(int word) = 0;
  virtual std::array<uint8_t, 11> ObtenerDatosGramaticalesDePalabra(int word) = 0;
  // The forms of `word` in English (`english`) or in its Spanish
  // translation; nothing for a Spanish source.
  virtual TNounForms ObtenerFormasDeSustantivo(bool english, int word) = 0;
  virtual TVerbForms ObtenerConjugacionDeVerbo(bool english, int word) = 0;

  // Categories, meanings and translations of the selected word.
  // Category codes of the word's tabs; the index of the word's own (-1).
  virtual std::vector<int> PrepararAlternativasDePalabra(int& current) = 0;
  virtual int ObtenerCategoriaDePalabraElegida() = 0;
  virtual int ElegirCategoriaDePalabra(int tab, bool englishMeanings) = 0;
  virtual int ContarAlternativas() = 0;
  // `subjectFields`: one bilingual name per subject field.
  virtual TMeaningText ObtenerTextosDeAlternativa(int item, bool translation,
                                                  bool englishInterface,
                                                  const std::vector<std::string>& subjectFields) = 0;
  virtual int ElegirAlternativa(int item) = 0;
  virtual int ContarTraducciones() = 0;
  virtual TTranslationText ObtenerTextoDeTraduccion(int item, bool descriptor,
                                                    bool bestSynonym) = 0;
  // 245 keeps the chosen meaning.
  virtual bool ElegirTraduccionAlternativa(int item, TChoiceResult& result) = 0;
  virtual bool PuedeRetraducirSesion() = 0;
  virtual void PonerRetraducir(bool value) = 0;
  virtual bool PalabraSinNombrePropio() = 0;
  virtual void ConservarAcepcionElegida() = 0;
  // The selected word is kept untranslated; the word's position, or -1.
  virtual int DejarPalabraSinTraducir(bool& valid) = 0;

  // Sentence options. A finding query gives the word it found (-1 none);
  // value queries read the word at `word`; changes act on the selected word.
  virtual bool BuscarPalabraDeGeneroAmbiguo(int& word) = 0;
  virtual bool EsMasculinaPalabra() = 0;
  virtual bool PonerGeneroDeSustantivo(bool masculine) = 0;
  virtual bool HayArticuloDeSustantivo(int& word) = 0;
  virtual bool TieneArticuloPalabra() = 0;
  virtual bool PonerArticuloDeSustantivo(bool on) = 0;
  virtual bool BuscarSubjuntivoEnFrase(int& word) = 0;
  virtual bool EsSubjuntivoPalabra() = 0;
  virtual bool AlternarSubjuntivo(bool on) = 0;
  virtual bool BuscarTiempoVerbalEnFrase(int& word) = 0;
  virtual int ObtenerTiempoVerbalPalabra() = 0;
  virtual bool TieneTiempoAlternativoPalabra() = 0;
  virtual bool PonerTiempoVerbal(int tense) = 0;
  virtual bool BuscarGerundioEnFrase(int& word) = 0;
  virtual bool EsGerundioPalabra() = 0;
  virtual bool PonerGerundio(bool on) = 0;
  virtual bool BuscarProgresivoEnFrase(int& word) = 0;
  virtual int ObtenerProgresivoPalabra() = 0;
  virtual bool EsProgresivoConstruccion() = 0;
  virtual bool PonerProgresivo(int value) = 0;
  virtual bool BuscarPosesivoHaveEnFrase(int& word) = 0;
  virtual bool EsPosesivoHavePalabra() = 0;
  virtual bool PonerPosesivoHave(bool on) = 0;
  virtual bool BuscarHaveEnFrase(int& word) = 0;
  virtual bool EsHaveIdiomaticoPalabra() = 0;
  virtual bool PonerHaveIdiomatico(bool on) = 0;
  virtual bool BuscarParticipioConBeEnFrase(int& word) = 0;
  virtual bool EsParticipioConBePalabra() = 0;
  virtual bool PonerParticipioConBe(bool on) = 0;
  virtual bool HayOpcionAdjetival1() = 0;
  virtual int ObtenerAdjetival1() = 0;
  virtual bool PonerAdjetival1(int value) = 0;
  virtual bool BuscarAdjetivalEnFrase(int& word) = 0;
  virtual bool EsAdjetivalPalabra() = 0;
  virtual bool PonerAdjetival2(bool on) = 0;
  virtual bool HayOpcionAdjetival3() = 0;
  virtual bool EsAdjetival3() = 0;
  virtual bool PonerAdjetival3(bool on) = 0;
  virtual bool HayOpcionSubjuntivoDeFrase() = 0;
  virtual bool EsSubjuntivoDeFrase() = 0;
  virtual bool PonerSubjuntivoDeFrase(bool on) = 0;
  virtual bool BuscarImperativoEnFrase(int& word) = 0;
  virtual bool PonerImperativo(bool on) = 0;
  virtual bool BuscarNombrePropioEnFrase(int& word) = 0;
  virtual bool EsNombrePropioPalabra() = 0;
  virtual bool PonerNombrePropio() = 0;
  virtual bool HayPrimeraPersonaEnFrase() = 0;
  virtual bool ObtenerAutorMasculino() = 0;
  virtual bool PonerGeneroDelAutor(bool masculine) = 0;
  virtual bool HayPronombreYouEnFrase() = 0;
  virtual bool ObtenerAutorSingular() = 0;
  virtual bool PonerNumeroDelAutor(bool singular) = 0;
  virtual bool PonerTratamientoFormal(bool formal) = 0;
  virtual bool HayOpcionFormatoDeNoticias() = 0;
  virtual bool EsFormatoDeNoticias() = 0;
  virtual bool PonerFormatoDeNoticias(bool on) = 0;
  virtual bool BuscarModismoLiteralEnFrase(int& word) = 0;
  virtual bool SepararModismo() = 0;
  virtual bool PuedeMoverFrase() = 0;
  virtual bool MoverFrase(bool left) = 0;
  // `translate` false: interpretation; `retranslate` re-translates at once.
  virtual bool PonerModoDeTraduccion(bool translate, bool retranslate) = 0;
};

}  // namespace parlino
