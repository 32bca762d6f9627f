#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/entry/CycleGuard.h"
#include "qtxpro/engine/spanish_out/ClauseComplementDispatcher.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// "he sleeps" with the verb committed and the current word after it.
void VerboConfirmado(OracionDePrueba& o) {
  o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l"}});
  o.Palabra("sleeps", {{.Letra = 'K', .Traduccion = "duerme", .Tiempo = tiempo::kPresente}});
  o.Palabra(".", {{.Letra = 'N', .Ingles = "."}});
  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  e->PosicionVerboAnterior = -1;
  e->PalabraActual = 2;
}

TEST(ClauseComplementDispatcher, NothingAfterTheVerbEndsTheClause) {
  OracionDePrueba o;
  VerboConfirmado(o);
  TRegGlobalIng* e = o.Estado();
  e->DestinoPendiente = 4;
  EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 1), kComplementoTerminado);
  EXPECT_EQ(e->EstadoDeVerbo, 0);
  EXPECT_EQ(e->DestinoPendiente, 4) << "classifying only leaves the verb's steps alone";
  EXPECT_EQ(e->PalabraActual, 2);

  // Any other mode only marks the clause as classified.
  EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 0), kComplementoTerminado);
  EXPECT_EQ(e->EstadoDeVerbo, 3);
}

// A commit the commit step refuses (here: past the word table) restarts the
// clause analysis before anything of the verb is done.
TEST(ClauseComplementDispatcher, ARefusedCommitRestartsTheClause) {
  OracionDePrueba o;
  VerboConfirmado(o);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = kUltimaPalabra + 1;
  e->LetraPendiente = 'F';
  e->DestinoPendiente = 4;
  char letras[11] = "K";
  uint8_t acepciones[11] = {};
  EXPECT_EQ(ClasificarComplementoDeClausula(nullptr, e, letras, acepciones, 0, 0, 7),
            kComplementoReiniciar);
  EXPECT_EQ(e->DestinoPendiente, 4);
  EXPECT_EQ(e->EstadoDeVerbo, 0);
}

TEST(ClauseComplementDispatcher, CycleGuardsPassThrough) {
  OracionDePrueba o;
  VerboConfirmado(o);
  TRegGlobalIng* e = o.Estado();
  e->ContadorDeConsultas = kMaxConsultas;
  EXPECT_THROW(IniciarClasificacionDeComplemento(nullptr, e, 1), ExcepcionDeCiclado);
}

// "everything that he said ...": "que" is written before the clause word and
// "todo" becomes "todo lo", once.
TEST(ClauseComplementDispatcher, EverythingThatIsWrittenTodoLoQue) {
  const struct {
    const char* traduccion;
    int32_t posicionDeTodo;
    const char* esperada;
  } casos[] = {{"todo", -1, "todo lo"}, {"todo", 0, "todo"}, {"cada cosa", -1, "cada cosa"}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("everything", {{.Letra = 'F', .Traduccion = c.traduccion}});
    o.Palabra("that", {{.Letra = 'B', .Traduccion = "que"}});
    o.Palabra("he", {{.Letra = 'F', .Traduccion = "\xe9l"}});
    o.Palabra("said", {{.Letra = 'K', .Traduccion = "dijo", .Tiempo = tiempo::kPreterito}});
    o.Palabra("was", {{.Letra = 'K', .Traduccion = "era", .Ingles = "be"}});
    o.Confirmar(0, 'F', 0);
    o.Confirmar(1, 'B', 0);
    o.Confirmar(2, 'F', 0);
    o.Confirmar(3, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 3;
    e->PosicionVerboAnterior = -1;
    e->PalabraActual = 4;
    e->PosicionDeReinicio = 2;
    e->PosicionDeQue = 1;
    e->PosicionDeTodo = c.posicionDeTodo;
    // "was" goes on as the verb of the clause around the relative one.
    EXPECT_EQ(IniciarClasificacionDeComplemento(nullptr, e, 1), kComplementoClausula);
    EXPECT_EQ(std::string(o.Sentido(0, 0).Traduccion.Data), c.esperada) << c.traduccion;
    EXPECT_STREQ(e->Salidas[1].TextoInsertado.Data, "que");
    EXPECT_EQ(e->Salidas[1].ClaseDeInsercion, 1);
  }
}

}  // namespace
}  // namespace parlino
