/*
 * Pins down how a sense record starts, copies and returns to its snapshot. Leer fills a caller's
 * record from a TAcepcion and Escribir stores one back, and a text changed on either side must not
 * show on the other. The last two tests build a word with a sentence helper, change its sense as a
 * rule would, and call RestaurarInstantaneasDesde: the values given to Palabra come back, apart
 * from a few fields that keep the change.
 */
#include "qtxpro/engine/core/SenseRecords.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/WordUtilities.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

TEST(SenseRecords, FreshSenseHoldsItsDefaults) {
  TAcepcion a;
  TRegAcepcion r;
  a.Leer(r);
  EXPECT_EQ(r.Categoria, 255);
  EXPECT_EQ(r.ParteDeLaOracion, 255);
  EXPECT_EQ(r.PosicionInglesa, 0);
  EXPECT_EQ(r.AdmiteNombreSinTraduccion, 1);
  for (uint8_t v : {r.OpcionDeBe, r.OpcionParticipio, r.OpcionTener, r.OpcionAdjetival,
                    r.MarcaDeOrden, r.ModoImperativo, r.ClaseConcordancia, r.DatoExpresion2}) {
    EXPECT_EQ(v, 255);
  }
  for (int32_t t : r.TokensCubiertos) EXPECT_EQ(t, 255);
  EXPECT_EQ(r.ValorAuxiliar, 255);
  EXPECT_EQ(r.Destino, -1);
  EXPECT_STREQ(r.Traduccion.Data, "");
  EXPECT_EQ(r.Letra(), '\0');
}

TEST(SenseRecords, CopiesOwnTheirTexts) {
  TAcepcion a;
  TRegAcepcion copia;
  a.Leer(copia);
  copia.Traduccion.AssignPChar("perro");
  EXPECT_STREQ(a.Registro().Traduccion.Data, "") << "a copy never writes through";
  a.Escribir(copia);
  // The new text comes after Escribir and is longer than "perro", so the reads below would show it
  // if the stored record still shared this buffer.
  copia.Traduccion.AssignPChar("gato grande y viejo");
  TRegAcepcion uno, dos;
  a.Leer(uno);
  a.Leer(dos);
  EXPECT_STREQ(uno.Traduccion.Data, "perro");
  EXPECT_STREQ(dos.Traduccion.Data, "perro");
}

TEST(SenseRecords, SnapshotRestoresWhatRulesChanged) {
  prueba::OracionDePrueba o;
  o.Palabra("goes", {{.Letra = 'K',
                      .Traduccion = "va",
                      .Tiempo = tiempo::kPresente,
                      .Persona = 3,
                      .Genero = 1,
                      .Numero = 1}});
  // A reference to the live record, so the checks after the restore read what it wrote there.
  TRegAcepcion& r = o.Sentido(0, 0);
  r.Tiempo = tiempo::kGerundio;
  r.Persona = 6;
  r.Numero = 2;
  r.Traduccion.AssignPChar("yendo");
  r.MarcaDeOrden = 1;
  r.ModoImperativo = 2;
  r.MarcaDeEnlace = 4;
  r.Destino = 7;
  RestaurarInstantaneasDesde(o.Estado(), 0);
  EXPECT_EQ(r.Tiempo, tiempo::kPresente);
  EXPECT_EQ(r.Persona, 3);
  EXPECT_EQ(r.Numero, 1);
  EXPECT_EQ(r.Genero, 1);
  EXPECT_STREQ(r.Traduccion.Data, "va");
  EXPECT_EQ(r.MarcaDeOrden, 255);
  EXPECT_EQ(r.ModoImperativo, 2) << "the window's imperative choices stay";
  EXPECT_EQ(r.MarcaDeEnlace, 4) << "link marks of 3 and above stay";
  EXPECT_EQ(r.Destino, -1);
}

TEST(SenseRecords, RestoringKeepsTheFormalImperativePersonForAPluralAuthor) {
  prueba::OracionDePrueba o;
  o.Palabra("go", {{.Letra = 'K', .Tiempo = tiempo::kImperativo, .Persona = 2}});
  o.Sentido(0, 0).Persona = 5;
  o.Estado()->AutorSingular = 0;
  RestaurarInstantaneasDesde(o.Estado(), 0);
  EXPECT_EQ(o.Sentido(0, 0).Persona, 5);
  // The first restore left 5 in place, and the snapshot still holds 2: for a singular author the
  // same call now brings the 2 back.
  o.Estado()->AutorSingular = 1;
  RestaurarInstantaneasDesde(o.Estado(), 0);
  EXPECT_EQ(o.Sentido(0, 0).Persona, 2);
}

}  // namespace
}  // namespace parlino
