// A stand-in analysis for the tests of the interactive windows: it records
// every call as "Name(arguments)" and answers from a script the test fills.
// An unscripted query answers its neutral value (0, false, -1 for a word).
#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/ui/PhraseAnalysis.h"

namespace parlino::prueba {

// Keeps no model of a sentence: queries look their answer up in the public script fields, and
// setters only log the call, so a test that expects a new value after a change must script it
// itself. Nearly all operations go through five private helpers: Note logs, Answer looks up, Ask
// does both, Find turns an answer into a found word, and Change logs a setter and may lose the
// analysis. Once lost, it stays lost, and scripted Answers give way to the neutral values.
class FakePhraseAnalysis : public TPhraseAnalysis {
 public:
  // The script.
  std::string Source;
  std::string Translation;
  std::vector<TWordAlignment> Alignments;
  // Yes/no queries are scripted as numbers, 0 for false and anything else for true. Two keys,
  // "WordsChanged" and "RebuildCategories", are not operations but flags of
  // ElegirTraduccionAlternativa.
  std::map<std::string, int> Answers;            // by operation name
  std::map<int, TWordPositions> Positions;        // by word
  std::map<int, std::array<uint8_t, 11>> Grammar;  // by word
  // By word; the English forms with `true`, the Spanish with `false`.
  std::map<std::pair<int, bool>, TNounForms> Nouns;
  std::map<std::pair<int, bool>, TVerbForms> Verbs;
  // Returned as they stand, even after the analysis is lost.
  std::vector<int> Categories;                    // PrepararAlternativasDePalabra
  // One list serves every category tab; its size is the count that choosing a category answers.
  std::vector<TMeaningText> Meanings;
  // One list serves every meaning, in the same way.
  std::vector<TTranslationText> Translations;
  // Names must match exactly and work just for operations that go through Change; a name used with
  // Ask, Find or Note has no effect here.
  std::set<std::string> Failing;                  // changes that lose the analysis
  // Independent of Valid(): a failing change does not set it, so a test that needs both must fill
  // both.
  int32_t Code = 0;

  // What was called, in order.
  std::vector<std::string> Calls;

  // This and the four getters after it leave no trace in Calls, so a window may poll them without
  // disturbing the expected sequence.
  bool Valid() const override { return valid_; }
  int32_t ResultCode() const override { return Code; }
  std::string SourceText() override { return Source; }
  std::string TranslationText() override { return Translation; }
  std::vector<TWordAlignment> Alignment() override { return Alignments; }

  // The neutral value is 1 here, so both an unscripted and a lost analysis answer true.
  bool ObtenerDireccionDeSesion() override { return Ask("ObtenerDireccionDeSesion", 1) != 0; }
  void ElegirPalabraPorPosicionDeTexto(int position, bool inSource) override {
    Note("ElegirPalabraPorPosicionDeTexto", position, inSource);
  }
  // Does not alter what ObtenerPalabraElegida answers; the test scripts the chosen word under that
  // name.
  void ElegirPalabra(int word) override { Note("ElegirPalabra", word); }
  int ObtenerPalabraElegida() override { return Ask("ObtenerPalabraElegida", -1); }
  int ContarPalabrasDeSesion() override { return Ask("ContarPalabrasDeSesion", 0); }
  // Logs and looks up in two steps because Ask would log the name without its argument.
  int BuscarPalabraSiguiente(bool keepVerb) override {
    Note("BuscarPalabraSiguiente", keepVerb);
    return Answer("BuscarPalabraSiguiente", -1);
  }
  int BuscarPalabraPrevia() override { return Ask("BuscarPalabraPrevia", -1); }
  // Unlike the grammar, noun and verb lookups below, this one still gives the scripted positions
  // after the analysis is lost.
  TWordPositions ObtenerPosicionesDePalabraEnTextos(int word) override {
    Note("ObtenerPosicionesDePalabraEnTextos", word);
    auto it = Positions.find(word);
    return it == Positions.end() ? TWordPositions{} : it->second;
  }
  // An unscripted word, or a lost analysis, gives eleven zeros.
  std::array<uint8_t, 11> ObtenerDatosGramaticalesDePalabra(int word) override {
    Note("ObtenerDatosGramaticalesDePalabra", word);
    auto it = Grammar.find(word);
    return it == Grammar.end() || !valid_ ? std::array<uint8_t, 11>{} : it->second;
  }
  // The call is logged with the language first but the key has the word first: asking for the
  // English forms of word 3 logs "ObtenerFormasDeSustantivo(1, 3)" and reads Nouns[{3, true}].
  TNounForms ObtenerFormasDeSustantivo(bool english, int word) override {
    Note("ObtenerFormasDeSustantivo", english, word);
    auto it = Nouns.find({word, english});
    return it == Nouns.end() || !valid_ ? TNounForms{} : it->second;
  }
  TVerbForms ObtenerConjugacionDeVerbo(bool english, int word) override {
    Note("ObtenerConjugacionDeVerbo", english, word);
    auto it = Verbs.find({word, english});
    return it == Verbs.end() || !valid_ ? TVerbForms{} : it->second;
  }

  // The script entry under this name is the value for `current`, not the number of categories,
  // which comes from Categories itself.
  std::vector<int> PrepararAlternativasDePalabra(int& current) override {
    current = Ask("PrepararAlternativasDePalabra", -1);
    return Categories;
  }
  // With nothing scripted the answer is 255, not the -1 used for words.
  int ObtenerCategoriaDePalabraElegida() override {
    return Ask("ObtenerCategoriaDePalabraElegida", 255);
  }
  // The tab is logged but selects nothing: with two scripted Meanings every tab answers 2.
  int ElegirCategoriaDePalabra(int tab, bool englishMeanings) override {
    Note("ElegirCategoriaDePalabra", tab, englishMeanings);
    return static_cast<int>(Meanings.size());
  }
  // Not logged, like ContarTraducciones, so reading a count adds nothing to Calls.
  int ContarAlternativas() override { return static_cast<int>(Meanings.size()); }
  // The list of strings is neither used nor logged, so a test cannot check it through Calls. An
  // item outside Meanings gives an empty text instead of reading past the end.
  TMeaningText ObtenerTextosDeAlternativa(int item, bool translation, bool englishInterface,
                                          const std::vector<std::string>&) override {
    Note("ObtenerTextosDeAlternativa", item, translation, englishInterface);
    return item >= 0 && item < static_cast<int>(Meanings.size()) ? Meanings[item] : TMeaningText{};
  }
  // Answers the size of Translations whichever item is chosen, even one outside Meanings.
  int ElegirAlternativa(int item) override {
    Note("ElegirAlternativa", item);
    return static_cast<int>(Translations.size());
  }
  int ContarTraducciones() override { return static_cast<int>(Translations.size()); }
  TTranslationText ObtenerTextoDeTraduccion(int item, bool descriptor, bool bestSynonym) override {
    Note("ObtenerTextoDeTraduccion", item, descriptor, bestSynonym);
    return item >= 0 && item < static_cast<int>(Translations.size()) ? Translations[item]
                                                                      : TTranslationText{};
  }
  // The result is filled before Change runs, so a call listed in Failing still reports its
  // scripted flags while returning false. With Answers 1 and Failing both set for this name,
  // Applied is true and the return value is false; on later calls the flags are false too.
  bool ElegirTraduccionAlternativa(int item, TChoiceResult& result) override {
    result = {};
    result.Applied = Answer("ElegirTraduccionAlternativa", 0) != 0;
    result.WordsChanged = Answer("WordsChanged", 0) != 0;
    result.RebuildCategories = Answer("RebuildCategories", 0) != 0;
    // Derived, not scripted: either of the two flags is enough to set it.
    result.SpanChanged = result.WordsChanged || result.RebuildCategories;
    return Change("ElegirTraduccionAlternativa", item);
  }
  // Neutral 1, as in PalabraSinNombrePropio: a test must script 0 to see the refusal, and a lost
  // analysis answers true again.
  bool PuedeRetraducirSesion() override { return Ask("PuedeRetraducirSesion", 1) != 0; }
  void PonerRetraducir(bool value) override { Note("PonerRetraducir", value); }
  bool PalabraSinNombrePropio() override { return Ask("PalabraSinNombrePropio", 1) != 0; }
  void ConservarAcepcionElegida() override { Note("ConservarAcepcionElegida"); }
  // Here Change comes first, the reverse of ElegirTraduccionAlternativa, so a failing call answers
  // -1 even when a word is scripted.
  int DejarPalabraSinTraducir(bool& valid) override {
    valid = Change("DejarPalabraSinTraducir");
    return Answer("DejarPalabraSinTraducir", -1);
  }

  // For the operations that use Find, the script holds a word number: 0 means that word 0 was
  // found, and a negative number that there is none.
  bool BuscarPalabraDeGeneroAmbiguo(int& w) override { return Find("BuscarPalabraDeGeneroAmbiguo", w); }
  bool EsMasculinaPalabra() override { return Ask("EsMasculinaPalabra", 0) != 0; }
  bool PonerGeneroDeSustantivo(bool on) override { return Change("PonerGeneroDeSustantivo", on); }
  // Goes through Find despite its yes/no name, so a scripted 0 means found at word 0, while for
  // HayOpcionAdjetival1 and others that use Ask a 0 means no.
  bool HayArticuloDeSustantivo(int& w) override { return Find("HayArticuloDeSustantivo", w); }
  bool TieneArticuloPalabra() override { return Ask("TieneArticuloPalabra", 0) != 0; }
  bool PonerArticuloDeSustantivo(bool on) override { return Change("PonerArticuloDeSustantivo", on); }
  bool BuscarSubjuntivoEnFrase(int& w) override { return Find("BuscarSubjuntivoEnFrase", w); }
  bool EsSubjuntivoPalabra() override { return Ask("EsSubjuntivoPalabra", 0) != 0; }
  bool AlternarSubjuntivo(bool on) override { return Change("AlternarSubjuntivo", on); }
  bool BuscarTiempoVerbalEnFrase(int& w) override { return Find("BuscarTiempoVerbalEnFrase", w); }
  // Passes the scripted number on unchanged, as the other queries that return int do; no range is
  // checked.
  int ObtenerTiempoVerbalPalabra() override { return Ask("ObtenerTiempoVerbalPalabra", 0); }
  bool TieneTiempoAlternativoPalabra() override {
    return Ask("TieneTiempoAlternativoPalabra", 0) != 0;
  }
  // The tense appears in the log as a number, so PonerTiempoVerbal(2) is what a test compares
  // with.
  bool PonerTiempoVerbal(int tense) override { return Change("PonerTiempoVerbal", tense); }
  bool BuscarGerundioEnFrase(int& w) override { return Find("BuscarGerundioEnFrase", w); }
  bool EsGerundioPalabra() override { return Ask("EsGerundioPalabra", 0) != 0; }
  bool PonerGerundio(bool on) override { return Change("PonerGerundio", on); }
  bool BuscarProgresivoEnFrase(int& w) override { return Find("BuscarProgresivoEnFrase", w); }
  int ObtenerProgresivoPalabra() override { return Ask("ObtenerProgresivoPalabra", 0); }
  bool EsProgresivoConstruccion() override { return Ask("EsProgresivoConstruccion", 0) != 0; }
  bool PonerProgresivo(int value) override { return Change("PonerProgresivo", value); }
  bool BuscarPosesivoHaveEnFrase(int& w) override { return Find("BuscarPosesivoHaveEnFrase", w); }
  bool EsPosesivoHavePalabra() override { return Ask("EsPosesivoHavePalabra", 0) != 0; }
  bool PonerPosesivoHave(bool on) override { return Change("PonerPosesivoHave", on); }
  bool BuscarHaveEnFrase(int& w) override { return Find("BuscarHaveEnFrase", w); }
  bool EsHaveIdiomaticoPalabra() override { return Ask("EsHaveIdiomaticoPalabra", 0) != 0; }
  bool PonerHaveIdiomatico(bool on) override { return Change("PonerHaveIdiomatico", on); }
  bool BuscarParticipioConBeEnFrase(int& w) override {
    return Find("BuscarParticipioConBeEnFrase", w);
  }
  bool EsParticipioConBePalabra() override { return Ask("EsParticipioConBePalabra", 0) != 0; }
  bool PonerParticipioConBe(bool on) override { return Change("PonerParticipioConBe", on); }
  bool HayOpcionAdjetival1() override { return Ask("HayOpcionAdjetival1", 0) != 0; }
  int ObtenerAdjetival1() override { return Ask("ObtenerAdjetival1", 0); }
  bool PonerAdjetival1(int value) override { return Change("PonerAdjetival1", value); }
  bool BuscarAdjetivalEnFrase(int& w) override { return Find("BuscarAdjetivalEnFrase", w); }
  bool EsAdjetivalPalabra() override { return Ask("EsAdjetivalPalabra", 0) != 0; }
  bool PonerAdjetival2(bool on) override { return Change("PonerAdjetival2", on); }
  bool HayOpcionAdjetival3() override { return Ask("HayOpcionAdjetival3", 0) != 0; }
  bool EsAdjetival3() override { return Ask("EsAdjetival3", 0) != 0; }
  bool PonerAdjetival3(bool on) override { return Change("PonerAdjetival3", on); }
  bool HayOpcionSubjuntivoDeFrase() override { return Ask("HayOpcionSubjuntivoDeFrase", 0) != 0; }
  bool EsSubjuntivoDeFrase() override { return Ask("EsSubjuntivoDeFrase", 0) != 0; }
  bool PonerSubjuntivoDeFrase(bool on) override { return Change("PonerSubjuntivoDeFrase", on); }
  bool BuscarImperativoEnFrase(int& w) override { return Find("BuscarImperativoEnFrase", w); }
  bool PonerImperativo(bool on) override { return Change("PonerImperativo", on); }
  bool BuscarNombrePropioEnFrase(int& w) override { return Find("BuscarNombrePropioEnFrase", w); }
  bool EsNombrePropioPalabra() override { return Ask("EsNombrePropioPalabra", 0) != 0; }
  // Takes no value, so the log holds "PonerNombrePropio()" with empty parentheses.
  bool PonerNombrePropio() override { return Change("PonerNombrePropio"); }
  bool HayPrimeraPersonaEnFrase() override { return Ask("HayPrimeraPersonaEnFrase", 0) != 0; }
  bool ObtenerAutorMasculino() override { return Ask("ObtenerAutorMasculino", 0) != 0; }
  bool PonerGeneroDelAutor(bool on) override { return Change("PonerGeneroDelAutor", on); }
  bool HayPronombreYouEnFrase() override { return Ask("HayPronombreYouEnFrase", 0) != 0; }
  bool ObtenerAutorSingular() override { return Ask("ObtenerAutorSingular", 0) != 0; }
  bool PonerNumeroDelAutor(bool on) override { return Change("PonerNumeroDelAutor", on); }
  bool PonerTratamientoFormal(bool on) override { return Change("PonerTratamientoFormal", on); }
  bool HayOpcionFormatoDeNoticias() override { return Ask("HayOpcionFormatoDeNoticias", 0) != 0; }
  bool EsFormatoDeNoticias() override { return Ask("EsFormatoDeNoticias", 0) != 0; }
  bool PonerFormatoDeNoticias(bool on) override { return Change("PonerFormatoDeNoticias", on); }
  bool BuscarModismoLiteralEnFrase(int& w) override {
    return Find("BuscarModismoLiteralEnFrase", w);
  }
  bool SepararModismo() override { return Change("SepararModismo"); }
  bool PuedeMoverFrase() override { return Ask("PuedeMoverFrase", 0) != 0; }
  bool MoverFrase(bool left) override { return Change("MoverFrase", left); }
  // Both flags are logged in parameter order: translating without retranslating gives
  // "PonerModoDeTraduccion(1, 0)".
  bool PonerModoDeTraduccion(bool translate, bool retranslate) override {
    return Change("PonerModoDeTraduccion", translate, retranslate);
  }

 private:
  // Arguments are written as int, so booleans become 1 or 0: item 2 with true and false gives "(2,
  // 1, 0)". The fold over the comma operator runs left to right, which keeps the arguments in
  // order, and `first` holds back the separator before the first one.
  template <typename... A>
  void Note(const std::string& name, A... args) {
    std::string call = name + "(";
    bool first = true;
    ((call += (first ? "" : ", ") + std::to_string(static_cast<int>(args)), first = false), ...);
    Calls.push_back(call + ")");
  }
  // Looks up with find, so asking never adds an entry to the script. A lost analysis ignores the
  // script and gives the caller's neutral value.
  int Answer(const std::string& name, int neutral) const {
    auto it = Answers.find(name);
    return valid_ && it != Answers.end() ? it->second : neutral;
  }
  int Ask(const std::string& name, int neutral) {
    Note(name);
    return Answer(name, neutral);
  }
  // Writes `word` even when nothing is found, so the caller's variable then holds a negative
  // number and not its old value.
  bool Find(const std::string& name, int& word) {
    word = Ask(name, -1);
    return word >= 0;
  }
  // Logs before it checks Failing, so the call that loses the analysis is in Calls too. Later
  // changes return false as well, whether or not they are listed.
  template <typename... A>
  bool Change(const std::string& name, A... args) {
    Note(name, args...);
    if (Failing.count(name) != 0) valid_ = false;
    return valid_;
  }

  // Cleared in Change and set nowhere else, so a test that needs a working analysis again makes a
  // new object.
  bool valid_ = true;
};

}  // namespace parlino::prueba
