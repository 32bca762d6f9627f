// The parse and transfer steps of a Spanish sentence: what the transfer
// tree's verbs start with, the return of bracketed segments, and the steps
// run again on the same state without leaking the earlier trees.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {
namespace {

TNodoEsp* Nodo(uint8_t tipo, int32_t primera, int32_t ultima) {
  TNodoEsp* n = CrearNodo(nullptr, tipo, 0);
  n->PrimeraPalabra = primera;
  n->UltimaPalabra = ultima;
  return n;
}

TNodoEsp* Verbo(uint8_t persona) {
  TNodoEsp* v = Nodo(nodo::kVerbo, 0, 0);
  v->PersonaVerbo = persona;
  v->PronombreSujeto = 9;
  v->SujetoUno = 1;
  v->SujetoThere = 1;
  v->CliticoPendiente = 1;
  return v;
}

bool Preparado(const TNodoEsp* v) {
  return v->SujetoUno == 0 && v->SujetoThere == 0 && v->CliticoPendiente == 0 &&
         v->PronombreSujeto == v->PersonaVerbo;
}

TEST(PipelineSteps, VerbsEnterTheTransferWithTheirOwnPerson) {
  TNodoEsp* raiz = Nodo(nodo::kRaiz, 0, 3);
  TNodoEsp* clausula = Nodo(nodo::kClausula, 0, 3);
  AgregarHijo(raiz, clausula);
  TNodoEsp* principal = Verbo(3);
  AgregarHijo(clausula, principal);
  TNodoEsp* hermano = Verbo(6);
  raiz->Siguiente = hermano;
  TNodoEsp* enContexto = Verbo(1);
  principal->ContextoVerbal = enContexto;
  TNodoEsp* enAnexo = Verbo(2);
  principal->Anexo = Nodo(nodo::kClausula, 0, 1);
  AgregarHijo(principal->Anexo, enAnexo);
  TNodoEsp* enObjeto = Verbo(4);
  principal->ObjetoAntecedente = enObjeto;

  PrepararVerbosParaTransferencia(nullptr, raiz);
  for (const TNodoEsp* v : {principal, hermano, enContexto, enAnexo}) {
    EXPECT_TRUE(Preparado(v)) << int{v->PersonaVerbo};
  }
  EXPECT_FALSE(Preparado(enObjeto));  // left as the parse made it
  LiberarListaDeNodos(nullptr, raiz);
}

class Segmentos : public ::testing::Test {
 protected:
  void SetUp() override {
    estado_ = CrearRegGlobalEsp(0);
    ASSERT_NE(estado_, nullptr);
    estado_->TablaOriginal = &original_;
    estado_->TablaActual = &actual_;
    for (auto& p : palabras_) {
      original_.Agregar(&p);
      actual_.Agregar(&p);
    }
  }
  void TearDown() override {
    estado_->TablaOriginal = nullptr;
    estado_->TablaActual = nullptr;
    LiberarRegGlobalEsp(estado_, 1);
  }
  // root [clause 0..3 [noun phrase 0..2 [0, 1], verb 2], comma 3, segment 4..6]
  TNodoEsp* Arbol() {
    TNodoEsp* raiz = Nodo(nodo::kRaiz, 0, 7);
    TNodoEsp* clausula = Nodo(nodo::kClausula, 0, 3);
    AgregarHijo(raiz, clausula);
    TNodoEsp* frase = Nodo(nodo::kFraseNominal, 0, 2);
    AgregarHijo(clausula, frase);
    AgregarHijo(frase, Nodo(nodo::kArticulo, 0, 0));
    AgregarHijo(frase, Nodo(nodo::kSustantivo, 1, 1));
    AgregarHijo(clausula, Nodo(nodo::kVerbo, 2, 2));
    AgregarHijo(raiz, Nodo(nodo::kComa, 3, 3));
    AgregarHijo(raiz, Nodo(nodo::kSegmento, 4, 7));
    return raiz;
  }
  static std::vector<int> Tipos(const TNodoEsp* primero) {
    std::vector<int> v;
    for (const TNodoEsp* n = primero; n != nullptr; n = n->Siguiente) v.push_back(n->Tipo);
    return v;
  }

  TRegGlobalEsp* estado_ = nullptr;
  std::array<int, 8> palabras_{};
  TColeccion original_{10, 5};
  TColeccion actual_{10, 5};
};

TEST_F(Segmentos, WithoutSegmentsTheTopLevelOrderStays) {
  estado_->ArbolDeTransferencia = Arbol();
  RestaurarSegmentos(estado_);
  EXPECT_EQ(Tipos(estado_->ArbolDeTransferencia->PrimerHijo), (std::vector<int>{3, 26, 16}));
  LiberarListaDeNodos(estado_, estado_->ArbolDeTransferencia);
}

TEST_F(Segmentos, ASegmentGoesBackBeforeTheWordItStoodAt) {
  estado_->NumeroDeTramos = 1;
  estado_->Tramos[0] = 1;  // after "El perro": before the noun
  estado_->ArbolDeTransferencia = Arbol();
  RestaurarSegmentos(estado_);
  const TNodoEsp* frase = estado_->ArbolDeTransferencia->PrimerHijo->PrimerHijo;
  EXPECT_EQ(Tipos(estado_->ArbolDeTransferencia->PrimerHijo), (std::vector<int>{3, 26}));
  EXPECT_EQ(Tipos(frase->PrimerHijo), (std::vector<int>{24, 16, 23}));
  EXPECT_EQ(frase->PrimerHijo->Siguiente->Padre, frase);
  LiberarListaDeNodos(estado_, estado_->ArbolDeTransferencia);

  // At the first word the segment climbs to the largest node starting there.
  estado_->Tramos[0] = 0;
  estado_->ArbolDeTransferencia = Arbol();
  RestaurarSegmentos(estado_);
  EXPECT_EQ(Tipos(estado_->ArbolDeTransferencia->PrimerHijo), (std::vector<int>{16, 3, 26}));
  LiberarListaDeNodos(estado_, estado_->ArbolDeTransferencia);

  // A position inside the segment itself is no place to put it: it stays
  // (put before its own word it would hang from itself).
  estado_->Tramos[0] = 5;
  estado_->ArbolDeTransferencia = Arbol();
  TNodoEsp* segmento = estado_->ArbolDeTransferencia->PrimerHijo->Siguiente->Siguiente;
  AgregarHijo(segmento, Nodo(nodo::kSustantivo, 5, 5));
  RestaurarSegmentos(estado_);
  EXPECT_EQ(Tipos(estado_->ArbolDeTransferencia->PrimerHijo), (std::vector<int>{3, 26, 16}));
  EXPECT_EQ(Tipos(segmento->PrimerHijo), (std::vector<int>{23}));
  LiberarListaDeNodos(estado_, estado_->ArbolDeTransferencia);

  // A segment that holds an article's noun goes beside the article's hidden
  // head, not before the word after it, which the English order may have
  // put elsewhere ("De la (casa) sale humo": the phrase went behind the
  // verb, and the segment with it). Here no node holds the word after it.
  estado_->Tramos[0] = 1;
  estado_->ArbolDeTransferencia = Arbol();
  TNodoEsp* nucleo = estado_->ArbolDeTransferencia->PrimerHijo->PrimerHijo->PrimerHijo->Siguiente;
  nucleo->PrimeraPalabra = nucleo->UltimaPalabra = 0;
  nucleo->Insertado = 1;
  nucleo->Oculto = 1;
  nucleo->LecturaElegida = 255;
  RestaurarSegmentos(estado_);
  EXPECT_EQ(Tipos(estado_->ArbolDeTransferencia->PrimerHijo->PrimerHijo->PrimerHijo), (std::vector<int>{24, 16, 23}));
  EXPECT_EQ(Tipos(estado_->ArbolDeTransferencia->PrimerHijo->PrimerHijo), (std::vector<int>{1, 25}));
  LiberarListaDeNodos(estado_, estado_->ArbolDeTransferencia);

  // A position past the sentence moves nothing.
  estado_->Tramos[0] = 40;
  estado_->ArbolDeTransferencia = Arbol();
  RestaurarSegmentos(estado_);
  EXPECT_EQ(Tipos(estado_->ArbolDeTransferencia->PrimerHijo), (std::vector<int>{3, 26, 16}));
  LiberarListaDeNodos(estado_, estado_->ArbolDeTransferencia);
}

TEST(PipelineSteps, RunningBothStepsAgainFreesTheEarlierTrees) {
  TRegGlobalEsp* estado = CrearRegGlobalEsp(0);
  ASSERT_NE(estado, nullptr);
  AnalizarOracionEspanola(nullptr, estado, false);
  ASSERT_NE(estado->ArbolDeAnalisis, nullptr);
  TransferirYGenerarIngles(nullptr, estado);
  ASSERT_NE(estado->ArbolDeTransferencia, nullptr);
  EXPECT_NE(estado->ArbolDeTransferencia, estado->ArbolDeAnalisis);
  AnalizarOracionEspanola(nullptr, estado, true);
  TransferirYGenerarIngles(nullptr, estado);
  EXPECT_EQ(estado->Alineacion, nullptr);  // nothing to align
  LiberarListaDeNodos(estado, estado->ArbolDeAnalisis);
  LiberarListaDeNodos(estado, estado->ArbolDeTransferencia);
  LiberarRegGlobalEsp(estado, 1);
}

}  // namespace
}  // namespace parlino
