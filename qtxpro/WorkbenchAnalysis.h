// The phrase analysis over the engine's sentence handle. A phrase longer
// than the engine's tables is a chain of handles: word positions count
// across the chain, offsets are into the joined texts, and each operation
// goes to the piece that holds the selected word.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/Cp1252.h"
#include "qtxpro/ui/PhraseAnalysis.h"

namespace parlino {

struct TArchivosDiccionario;
struct TContextoOracion;
struct TSesionOracion;

class TWorkbenchAnalysis : public TPhraseAnalysis {
 public:
  // Takes the handle chain over; `input` is the phrase as the engine got it
  // with the characters it could not hold.
  TWorkbenchAnalysis(TArchivosDiccionario* context, TSesionOracion* session, TTextoConAjenos input,
                     int32_t resultCode);
  ~TWorkbenchAnalysis() override;
  TWorkbenchAnalysis(const TWorkbenchAnalysis&) = delete;
  TWorkbenchAnalysis& operator=(const TWorkbenchAnalysis&) = delete;

  // Ends the handle chain, handing its context to `context`.
  void End(TContextoOracion& context);

  bool Valid() const override { return session_ != nullptr; }
  int32_t ResultCode() const override;
  std::string SourceText() override;
  std::string TranslationText() override;
  std::vector<TWordAlignment> Alignment() override;

  bool ObtenerDireccionDeSesion() override;
  void ElegirPalabraPorPosicionDeTexto(int position, bool inSource) override;
  void ElegirPalabra(int word) override;
  int ObtenerPalabraElegida() override;
  int ContarPalabrasDeSesion() override;
  int BuscarPalabraSiguiente(bool keepVerb) override;
  int BuscarPalabraPrevia() override;
  TWordPositions ObtenerPosicionesDePalabraEnTextos(int word) override;
  std::array<uint8_t, 11> ObtenerDatosGramaticalesDePalabra(int word) override;
  TNounForms ObtenerFormasDeSustantivo(bool english, int word) override;
  TVerbForms ObtenerConjugacionDeVerbo(bool english, int word) override;

  std::vector<int> PrepararAlternativasDePalabra(int& current) override;
  int ObtenerCategoriaDePalabraElegida() override;
  int ElegirCategoriaDePalabra(int tab, bool englishMeanings) override;
  int ContarAlternativas() override;
  TMeaningText ObtenerTextosDeAlternativa(int item, bool translation, bool englishInterface,
                                          const std::vector<std::string>& subjectFields) override;
  int ElegirAlternativa(int item) override;
  int ContarTraducciones() override;
  TTranslationText ObtenerTextoDeTraduccion(int item, bool descriptor, bool bestSynonym) override;
  bool ElegirTraduccionAlternativa(int item, TChoiceResult& result) override;
  bool PuedeRetraducirSesion() override;
  void PonerRetraducir(bool value) override;
  bool PalabraSinNombrePropio() override;
  void ConservarAcepcionElegida() override;
  int DejarPalabraSinTraducir(bool& valid) override;

  bool BuscarPalabraDeGeneroAmbiguo(int& word) override;
  bool EsMasculinaPalabra() override;
  bool PonerGeneroDeSustantivo(bool masculine) override;
  bool HayArticuloDeSustantivo(int& word) override;
  bool TieneArticuloPalabra() override;
  bool PonerArticuloDeSustantivo(bool on) override;
  bool BuscarSubjuntivoEnFrase(int& word) override;
  bool EsSubjuntivoPalabra() override;
  bool AlternarSubjuntivo(bool on) override;
  bool BuscarTiempoVerbalEnFrase(int& word) override;
  int ObtenerTiempoVerbalPalabra() override;
  bool TieneTiempoAlternativoPalabra() override;
  bool PonerTiempoVerbal(int tense) override;
  bool BuscarGerundioEnFrase(int& word) override;
  bool EsGerundioPalabra() override;
  bool PonerGerundio(bool on) override;
  bool BuscarProgresivoEnFrase(int& word) override;
  int ObtenerProgresivoPalabra() override;
  bool EsProgresivoConstruccion() override;
  bool PonerProgresivo(int value) override;
  bool BuscarPosesivoHaveEnFrase(int& word) override;
  bool EsPosesivoHavePalabra() override;
  bool PonerPosesivoHave(bool on) override;
  bool BuscarHaveEnFrase(int& word) override;
  bool EsHaveIdiomaticoPalabra() override;
  bool PonerHaveIdiomatico(bool on) override;
  bool BuscarParticipioConBeEnFrase(int& word) override;
  bool EsParticipioConBePalabra() override;
  bool PonerParticipioConBe(bool on) override;
  bool HayOpcionAdjetival1() override;
  int ObtenerAdjetival1() override;
  bool PonerAdjetival1(int value) override;
  bool BuscarAdjetivalEnFrase(int& word) override;
  bool EsAdjetivalPalabra() override;
  bool PonerAdjetival2(bool on) override;
  bool HayOpcionAdjetival3() override;
  bool EsAdjetival3() override;
  bool PonerAdjetival3(bool on) override;
  bool HayOpcionSubjuntivoDeFrase() override;
  bool EsSubjuntivoDeFrase() override;
  bool PonerSubjuntivoDeFrase(bool on) override;
  bool BuscarImperativoEnFrase(int& word) override;
  bool PonerImperativo(bool on) override;
  bool BuscarNombrePropioEnFrase(int& word) override;
  bool EsNombrePropioPalabra() override;
  bool PonerNombrePropio() override;
  bool HayPrimeraPersonaEnFrase() override;
  bool ObtenerAutorMasculino() override;
  bool PonerGeneroDelAutor(bool masculine) override;
  bool HayPronombreYouEnFrase() override;
  bool ObtenerAutorSingular() override;
  bool PonerNumeroDelAutor(bool singular) override;
  bool PonerTratamientoFormal(bool formal) override;
  bool HayOpcionFormatoDeNoticias() override;
  bool EsFormatoDeNoticias() override;
  bool PonerFormatoDeNoticias(bool on) override;
  bool BuscarModismoLiteralEnFrase(int& word) override;
  bool SepararModismo() override;
  bool PuedeMoverFrase() override;
  bool MoverFrase(bool left) override;
  bool PonerModoDeTraduccion(bool translate, bool retranslate) override;

 private:
  // The chain's pieces, with their first word and where they start in the
  // two joined texts (cp1252 offsets).
  struct Piece {
    TSesionOracion* Session = nullptr;
    int FirstWord = 0;
    int SourceStart = 0;
    int TranslationStart = 0;
  };
  // The texts and the pieces as the handles hold them now.
  void Refresh();
  const Piece* Current();
  TSesionOracion* CurrentSession();
  // Runs a change on the current piece: a failure other than a cycle-guard
  // stop loses the analysis.
  template <typename F>
  bool Change(F&& change);
  // A finding query's local answer as a word of the whole phrase.
  template <typename F>
  bool Find(int& word, F&& query);
  // The piece holding `word`, with the word's position in it; null when
  // there is none.
  const Piece* PieceOfWord(int word, int& local);
  int Utf16OfSource(int offset) const;
  int Utf16OfTranslation(int offset) const;

  TArchivosDiccionario* context_;
  TSesionOracion* session_;
  TTextoConAjenos input_;
  int32_t resultCode_;
  int current_ = 0;  // the piece of the selected word
  bool fresh_ = false;
  std::vector<Piece> pieces_;
  std::string source_;       // cp1252
  std::string translation_;  // cp1252
  std::string sourceUtf8_;
  std::string translationUtf8_;
  std::vector<int> sourceUtf16_;  // per cp1252 byte (and one past the end)
  std::vector<int> translationUtf16_;
};

}  // namespace parlino
