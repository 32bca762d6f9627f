// A memo never changes a result: every sentence parses to the same tree and
// translates to the same English whether a recognizer kind remembers its
// calls or runs at each of them. Each kind is left without its table in
// turn, over sentences on which that kind's memo is hit.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "common/Cp1252.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"

namespace parlino {
namespace {

// Sentences of the shapes the recognizers meet: noun, pronoun and
// prepositional phrases, coordination, clitics and objects with "a",
// relative, infinitive, gerund and participle clauses, questions,
// multi-word verbs, complements of many clause patterns.
constexpr std::array kOraciones = {
    "El perro de mi vecino come carne todos los días.",
    "Juan y María compraron una casa grande en el pueblo.",
    "Le di un libro a mi hermano.",
    "Lo vi a él en la estación.",
    "La mujer que vive en la casa azul es mi tía.",
    "El libro que me diste es interesante.",
    "Quiero comer pan con queso.",
    "Prefiero quedarme en casa.",
    "Voy a estudiar para aprobar el examen.",
    "Estaba leyendo un libro cuando llegaste.",
    "La puerta abierta por el viento golpeaba la pared.",
    "¿Dónde está la estación de tren?",
    "¿Qué hora es?",
    "Si tuviera dinero, compraría una casa.",
    "Los niños juegan en el parque mientras sus padres hablan.",
    "Me gusta mucho la música clásica.",
    "Llevaron a cabo el plan sin problemas.",
    "Dijo que vendría mañana por la tarde.",
    "El presidente del gobierno anunció nuevas medidas económicas.",
    "Las empresas que exportan productos agrícolas han crecido este año.",
    "Mi padre lee el periódico todas las mañanas.",
    "Juan como María comen pan.",
    "Trabajando mucho, consiguió su objetivo.",
    "Se venden casas en la costa.",
    "No conozco a nadie en esta ciudad.",
    "El coche rojo de mi amigo, que es muy rápido, está en el garaje.",
    "Hablé con el médico sobre los resultados del análisis.",
    "Ella es más alta que su hermana.",
    "Tengo que terminar el trabajo antes de las cinco.",
    "Los estudiantes, cansados del examen, salieron a la calle.",
    // Noun groups whose relative head reads the clause type they are asked for.
    "Lo que dices es importante.",
    "La casa en la que vivo es grande.",
};

std::string Arbol(const TNodoEsp* n) {
  std::ostringstream s;
  for (; n != nullptr; n = n->Siguiente) {
    s << '(' << int{n->Tipo} << ' ' << n->PrimeraPalabra << '-' << n->UltimaPalabra << ' '
      << int{n->LecturaElegida} << ' ' << n->PalabraReferencia << Arbol(n->PrimerHijo) << ')';
  }
  return s.str();
}

class MemoSinEfecto : public prueba::PasadaLexicaEspanola {
 protected:
  static void SetUpTestSuite() {
    PasadaLexicaEspanola::SetUpTestSuite();
    if (ConjugationLibrary.Handle == nullptr) {
      BindLibrary(ConjugationLibrary, PARLINO_FORMBANK32_FOLDER, kConjugationLibraryFile, false);
    }
  }

  struct Resultado {
    std::string arbol;
    std::string ingles;
    std::array<uint32_t, kTablasDeMemo + 1> aciertos{};
  };

  // The sentence parsed and translated with the kinds of `sinTabla` (bit k
  // for kind k) left without a table.
  Resultado Traducir(const char* oracion, uint16_t sinTabla) {
    const std::string texto = Utf8ToCp1252(oracion);
    TRegGlobalEsp* e = Analizar(texto.c_str());
    e->TiposDeMemoSinTabla = sinTabla;
    AnalizarOracionEspanola(dic_->Contexto(), e, false);
    Resultado r;
    r.aciertos = e->AciertosDeMemo;
    r.arbol = Arbol(e->ArbolDeAnalisis);
    TransferirYGenerarIngles(dic_->Contexto(), e);
    TTira t(1, 1);
    GenerarTextoIngles(dic_->Contexto(), e, t);
    r.ingles = Cp1252ToUtf8(TextoDe(t));
    return r;
  }
};

TEST_F(MemoSinEfecto, EveryKindGivesWhatItsRecognizerGivesAnew) {
  ASSERT_NE(ConjugationLibrary.Handle, nullptr);
  std::vector<Resultado> conMemo;
  std::array<uint32_t, kTablasDeMemo + 1> aciertos{};
  for (const char* o : kOraciones) {
    conMemo.push_back(Traducir(o, 0));
    for (std::size_t k = 1; k <= kTablasDeMemo; ++k) aciertos[k] += conMemo.back().aciertos[k];
  }
  for (uint8_t tipo = 1; tipo <= kTablasDeMemo; ++tipo) {
    EXPECT_GT(aciertos[tipo], 0u) << "kind " << int{tipo} << " is never hit: the comparison proves nothing";
    for (std::size_t i = 0; i < kOraciones.size(); ++i) {
      const Resultado sin = Traducir(kOraciones[i], static_cast<uint16_t>(1u << tipo));
      EXPECT_EQ(sin.aciertos[tipo], 0u);
      EXPECT_EQ(sin.ingles, conMemo[i].ingles) << "kind " << int{tipo} << ": " << kOraciones[i];
      EXPECT_EQ(sin.arbol, conMemo[i].arbol) << "kind " << int{tipo} << ": " << kOraciones[i];
    }
  }
}

}  // namespace
}  // namespace parlino
