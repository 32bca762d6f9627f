/*
 * Builds a sentence state for tests by running the real tokenizer on a text, and reads its token
 * lists back as plain strings. The constructor fills two lists from one cut: the source tokens and
 * a copy of them as the working tokens, which a rule under test may change while the source list
 * stays to compare with. The object owns the state and both lists until its destructor. The free
 * functions at the end turn sense lists and engine texts into something an assertion can print or
 * compare.
 */
#include "testing/engine/TokenizedSentence.h"

#include <stdexcept>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"

namespace parlino::prueba {
namespace {

std::vector<std::string> TextosDe(const TColeccion* fichas) {
  std::vector<std::string> textos;
  // A null list ends the loop at once and gives an empty vector.
  for (int32_t i = 0; fichas != nullptr && i < fichas->Count; ++i) {
    const auto* f = static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
    textos.emplace_back(f->Texto.Data == nullptr ? "" : f->Texto.Data);
  }
  return textos;
}

}  // namespace

OracionTokenizada::OracionTokenizada(TArchivosDiccionario* contexto, const std::string& texto,
                                     char signoFinal) {
  int32_t error = 0;
  estado_ = CrearRegGlobalIng(0, TContextoOracion(), 0, error);
  // Nothing else is held yet at this point, so throwing leaves nothing to free.
  if (estado_ == nullptr) throw std::bad_alloc();
  TRegGlobalIng& e = *estado_;
  e.ListaDeTokens = SepararEnPalabras(contexto, texto.c_str(), signoFinal, 1, e.EsPregunta,
                                      e.TerminaEnExclamacion, e.TerminaEnDosPuntos, e.SignoFinal);
  e.ListaDeTokens2 = CopiarListaDeTokens(e.ListaDeTokens);
  // The copy was made before this step, so each list still has its own final tokens; they are
  // taken off both, or the two lists would end differently.
  for (TColeccion* lista : {e.ListaDeTokens, e.ListaDeTokens2}) {
    TColeccion* finales = ApartarTokensFinales(lista);
    DestruirListaDeTokens(finales);
  }
  e.LecturasPorPalabra = new TColeccion(20, 5);
}

// The lists go first because they are reached through the state, which is destroyed last.
OracionTokenizada::~OracionTokenizada() {
  DestruirListaDeTokens(estado_->ListaDeTokens);
  DestruirListaDeTokens(estado_->ListaDeTokens2);
  DestruirRegGlobalIng(estado_, 1);
}

TColeccion* OracionTokenizada::Fichas() { return estado_->ListaDeTokens2; }

std::vector<std::string> OracionTokenizada::Textos() const { return TextosDe(estado_->ListaDeTokens2); }

std::vector<std::string> OracionTokenizada::TextosFuente() const {
  return TextosDe(estado_->ListaDeTokens);
}

// Positions come from the source list, so changes to the working list don't shift them; where the
// list gives no token the answer is {-1, -1}.
std::pair<int32_t, int32_t> OracionTokenizada::Extension(int32_t i) const {
  const auto* f = static_cast<const TFicha*>(estado_->ListaDeTokens->ObtenerEn(static_cast<uint16_t>(i)));
  return f == nullptr ? std::pair<int32_t, int32_t>{-1, -1} : std::pair{f->Inicio, f->Fin};
}

// After this call the caller must not free the list, since the state does.
void OracionTokenizada::AgregarPalabra(TColeccion* acepciones) {
  estado_->LecturasPorPalabra->Agregar(acepciones);
}

// Each sense adds one piece, so letter V, English "go" and translation "ir" give "V go=ir; ". A
// missing text prints as nothing, and a null list gives "".
std::string Describir(const TColeccion* acepciones) {
  std::string s;
  for (int32_t j = 0; acepciones != nullptr && j < acepciones->Count; ++j) {
    const auto* a = static_cast<const TAcepcion*>(acepciones->ObtenerEn(static_cast<uint16_t>(j)));
    const TRegAcepcion& r = a->Registro();
    s += std::string(1, r.Letra()) + " " + (r.TextoIngles.Data ? r.TextoIngles.Data : "") + "=" +
         (r.Traduccion.Data ? r.Traduccion.Data : "") + "; ";
  }
  return s;
}

const TRegAcepcion& Sentido(const TColeccion* acepciones, int32_t j) {
  return static_cast<const TAcepcion*>(acepciones->ObtenerEn(static_cast<uint16_t>(j)))->Registro();
}

std::string Texto(const TTira& texto) { return texto.Data == nullptr ? "" : texto.Data; }

}  // namespace parlino::prueba
