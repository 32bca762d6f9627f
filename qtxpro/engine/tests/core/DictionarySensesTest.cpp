/*
 * Checks how dictionary entries become the senses of a word in a sentence, and how dictionary
 * lookups stay right when the data changes. Most tests look up headwords, gather their entries in
 * a list, and hand that list with a set of options to the sense builder, then read the resulting
 * senses in order. Others derive a sense from an existing one. The last test works on temporary
 * user folders, with two open dictionaries sharing one of them, and asks each kind of lookup
 * before and after additions, a refresh and a reopening.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/DLLList.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordFormation.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "testing/FixtureDatabases.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

using prueba::Sentido;
using prueba::Texto;

// Opens the fixture dictionary for each test and turns headwords into senses. The option set
// stands in for what the caller knows about the written form, so a test can pass the entries of
// "big" with the text "bigger".
class DictionarySenses : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }
  TArchivosDiccionario* Contexto() { return diccionario_.Contexto(); }

  // The entries of the words (of that part of speech; 255 any), in order.
  void Entradas(TDLLList& destino, std::initializer_list<const char*> palabras,
                uint8_t parte = 255) {
    // Entries are appended word after word, so the order of the words given decides the order of
    // the senses that come out.
    for (const char* palabra : palabras) {
      ListaDeBusqueda l(BuscarPalabraLista(Contexto(), 1, palabra, 0, 0, 0));
      for (int32_t k = 0; k < l.lista->Count(); ++k) {
        TRegistroPalabra r;
        l.lista->GetRecord(k, r);
        if (parte == 255 || r.ParteDeLaOracion == parte) destino.Insert(r);
      }
    }
  }

  // The senses the words' entries give under `o` for the sentence's next
  // word (the list goes to the sentence).
  const TColeccion* Sentidos(prueba::OracionTokenizada& oracion,
                             std::initializer_list<const char*> palabras, TOpcionesDeAcepciones o,
                             uint8_t parte = 255) {
    TDLLList entradas(0, true, false, false);
    Entradas(entradas, palabras, parte);
    // The list is filled before it is added to the sentence. While the senses are being built the
    // sentence therefore ends at the previous word, which is what lets "best" see a "the" before
    // it. The sentence keeps the list afterwards, so the returned pointer must not outlive it.
    auto* lista = new TColeccion(5, 2);
    uint8_t propio = 0;
    agregada_ = AgregarAcepcionesEspeciales(Contexto(), oracion.Estado(), &entradas, lista, o, propio);
    oracion.AgregarPalabra(lista);
    return lista;
  }

  prueba::DiccionarioDePrueba diccionario_;
  // What the sense builder returned on the latest call to Sentidos: whether it added a sense.
  bool agregada_ = false;
};

TEST_F(DictionarySenses, WordFormationShapesTheAdjectivesTranslation) {
  struct Caso {
    const char* palabra;
    const char* texto;
    int32_t formacion;
    uint8_t haciaMente;
    const char* traduccion;
    char letra;
  };
  // The last two columns are the wanted translation and category letter. "fácilmente" is written
  // as two literals because a hex escape takes in every hex digit after it, and the "c" would
  // become part of the character code.
  const Caso casos[] = {
      {"care", "careless", 3, 0, "sin cuidado", 'A'},
      {"big", "bigger", 1, 0, "m\xE1s grande", 'A'},
      {"big", "biggest", 2, 0, "m\xE1s grande", 'A'},
      {"big", "big", 4, 0, "grande", 'A'},
      {"quick", "quickly", 0, 1, "r\xE1pidamente", 'C'},
      {"easy", "easily", 0, 1, "f\xE1" "cilmente", 'C'},
      {"happy", "happily", 0, 1, "felizmente", 'C'},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    prueba::OracionTokenizada o(Contexto(), c.texto);
    TOpcionesDeAcepciones op;
    op.Texto = c.texto;
    op.Formacion = c.formacion;
    op.HaciaMente = c.haciaMente;
    // Only entries with part of speech 0 are passed, so the first sense comes from the entry whose
    // translation is being reshaped and not from another reading of the same word.
    const TColeccion* s = Sentidos(o, {c.palabra}, op, 0);
    ASSERT_TRUE(agregada_);
    EXPECT_EQ(Texto(Sentido(s, 0).Traduccion), c.traduccion);
    EXPECT_EQ(Sentido(s, 0).Letra(), c.letra);
    if (c.formacion == 3) {
      EXPECT_EQ(Sentido(s, 0).Subcategoria, 11);
    }
  }
}

TEST_F(DictionarySenses, AFractionAlsoGivesAFeminineNoun) {
  prueba::OracionTokenizada o(Contexto(), "third");
  TOpcionesDeAcepciones op;
  op.Texto = "third";
  const TColeccion* s = Sentidos(o, {"third"}, op);
  ASSERT_EQ(s->Count, 2) << prueba::Describir(s);
  EXPECT_EQ(Sentido(s, 0).Letra(), 'A');
  EXPECT_EQ(Texto(Sentido(s, 0).Traduccion), "tercero");
  EXPECT_EQ(Sentido(s, 1).Letra(), 'H');
  EXPECT_EQ(Texto(Sentido(s, 1).Traduccion), "tercera parte");
  EXPECT_EQ(Sentido(s, 1).Genero, 2);
  // The noun is made up from the fraction rather than read from an entry of its own, and -1 in
  // place of an English position marks that.
  EXPECT_EQ(Sentido(s, 1).PosicionInglesa, -1);
}

// "agua" takes the masculine article but is feminine to its modifiers
// ("poca agua", "esta agua"): its sense is feminine, the article's form comes
// from the dictionary gender, in the singular as in the plural.
TEST_F(DictionarySenses, ANounWithTheMasculineArticleIsFeminine) {
  for (const char* texto : {"water", "waters"}) {
    prueba::OracionTokenizada o(Contexto(), texto);
    TOpcionesDeAcepciones op;
    // Both rounds use the entries of "water"; only the written text differs, so the plural must
    // reach the same gender by its own path.
    op.Texto = texto;
    const TColeccion* s = Sentidos(o, {"water"}, op);
    // Other readings may stand beside the noun, so it is searched for by its letter; -1 survives
    // the loop if there is none and fails the check below.
    int32_t nombre = -1;
    for (int32_t j = 0; j < s->Count; ++j) {
      if (Sentido(s, j).Letra() == 'H') nombre = j;
    }
    ASSERT_GE(nombre, 0) << prueba::Describir(s);
    EXPECT_EQ(Sentido(s, nombre).GeneroTraduccion, 5) << texto;
    EXPECT_EQ(Sentido(s, nombre).Genero, 2) << texto;
  }
}

TEST_F(DictionarySenses, TheBestIsAlsoANoun) {
  prueba::OracionTokenizada o(Contexto(), "the best");
  TOpcionesDeAcepciones op;
  op.Texto = "the";
  // The result is dropped on purpose: the call is made to put "the" into the sentence as the word
  // before "best".
  Sentidos(o, {"the"}, op);
  op.Texto = "best";
  const TColeccion* s = Sentidos(o, {"best"}, op);
  ASSERT_EQ(s->Count, 2) << prueba::Describir(s);
  EXPECT_EQ(Sentido(s, 1).Letra(), 'H');
  EXPECT_EQ(Sentido(s, 1).Genero, 0);
  EXPECT_EQ(Sentido(s, 1).Numero, 1);

  // The options still say "best" and the entries are the same, so the missing word before it is
  // the only difference.
  prueba::OracionTokenizada sin(Contexto(), "best");
  EXPECT_EQ(Sentidos(sin, {"best"}, op)->Count, 1) << "not without \"the\" before it";
}

TEST_F(DictionarySenses, ParticularWordsGetTheirExtraSenses) {
  prueba::OracionTokenizada o(Contexto(), "but yet Christian whilst");
  TOpcionesDeAcepciones op;
  op.Texto = "but";
  const TColeccion* pero = Sentidos(o, {"but"}, op);
  ASSERT_EQ(pero->Count, 2) << prueba::Describir(pero);
  EXPECT_EQ(Texto(Sentido(pero, 1).Traduccion), "pero");
  EXPECT_EQ(Sentido(pero, 1).Subcategoria, 1);

  op.Texto = "yet";
  const TColeccion* yet = Sentidos(o, {"yet"}, op);
  ASSERT_EQ(yet->Count, 2);
  EXPECT_EQ(Texto(Sentido(yet, 1).Traduccion), "pero");

  op.Texto = "Christian";
  // The option object is reused from word to word, so the capitals setting stays in force until it
  // is put back to 0 before "whilst".
  op.TipoMayusculas = 1;
  const TColeccion* cristiano = Sentidos(o, {"Christian"}, op);
  ASSERT_EQ(cristiano->Count, 2) << prueba::Describir(cristiano);
  EXPECT_EQ(Texto(Sentido(cristiano, 1).Traduccion), "Christian");
  EXPECT_EQ(Sentido(cristiano, 1).Subcategoria, 5);

  op.Texto = "whilst";
  op.TipoMayusculas = 0;
  EXPECT_EQ(Sentidos(o, {"whilst"}, op)->Count, 0) << "an entry marked 13 is ignored";
  op.Forzar = 1;
  EXPECT_EQ(Sentidos(o, {"whilst"}, op)->Count, 1) << "unless forced";
}

TEST_F(DictionarySenses, AnEntryWithoutTranslationHidesOnlyItself) {
  prueba::OracionTokenizada o(Contexto(), "big");
  TOpcionesDeAcepciones op;
  op.Texto = "big";
  // Three headwords are passed under the text "big". The middle one yields nothing, and the senses
  // must still reach "good" and carry each entry's own English text.
  const TColeccion* s = Sentidos(o, {"big", "will", "good"}, op);
  EXPECT_TRUE(agregada_);
  ASSERT_EQ(s->Count, 2) << prueba::Describir(s);
  EXPECT_EQ(Texto(Sentido(s, 0).TextoIngles), "big");
  EXPECT_EQ(Texto(Sentido(s, 1).TextoIngles), "good") << "read past the untranslated \"will\"";

  prueba::OracionTokenizada sola(Contexto(), "will");
  op.Texto = "will";
  EXPECT_EQ(Sentidos(sola, {"will"}, op)->Count, 0);
  // An empty result must also be reported as such: with no sense added the return value is false,
  // whereas in the first half two senses made it true.
  EXPECT_FALSE(agregada_);
}

TEST_F(DictionarySenses, EveryTranslationOfAnEntryIsASenseInTheDictionarysOrder) {
  prueba::OracionTokenizada o(Contexto(), "be");
  TOpcionesDeAcepciones op;
  op.Texto = "be";
  const TColeccion* s = Sentidos(o, {"be"}, op);
  ASSERT_EQ(s->Count, 2) << prueba::Describir(s);
  for (int32_t j = 0; j < 2; ++j) {
    EXPECT_EQ(Texto(Sentido(s, j).TextoIngles), "be");
    // Two senses with one English position are two translations of one entry; their translation
    // positions tell them apart.
    EXPECT_EQ(Sentido(s, j).PosicionInglesa, Sentido(s, 0).PosicionInglesa) << "one entry";
  }
  EXPECT_EQ(Texto(Sentido(s, 0).Traduccion), "ser");
  EXPECT_EQ(Texto(Sentido(s, 1).Traduccion), "estar");
  EXPECT_NE(Sentido(s, 1).PosicionTraduccion, Sentido(s, 0).PosicionTraduccion);

  // A translation asked for by position gives that sense alone.
  prueba::OracionTokenizada fija(Contexto(), "be");
  // The position is taken from the sense found above instead of being written as a number, so the
  // test does not depend on the dictionary's layout. Sentence "o" is still alive here and keeps
  // that list valid.
  op.PosicionTraduccion = Sentido(s, 1).PosicionTraduccion;
  const TColeccion* una = Sentidos(fija, {"be"}, op);
  ASSERT_EQ(una->Count, 1) << prueba::Describir(una);
  EXPECT_EQ(Texto(Sentido(una, 0).Traduccion), "estar");
}

TEST_F(DictionarySenses, AWordHoldsNoMoreSensesThanItsIndexesCanName) {
  // One place left: "be" has no room for "estar", "third" none for the
  // noun it derives ("tercera parte").
  for (auto [palabra, traduccion] : {std::pair{"be", "ser"}, std::pair{"third", "tercero"}}) {
    SCOPED_TRACE(palabra);
    prueba::OracionTokenizada o(Contexto(), palabra);
    // Unlike in Sentidos, the list joins the sentence first and is then filled up to one below the
    // maximum, so exactly one place is free when the real entries arrive.
    auto* lista = new TColeccion(5, 2);
    o.AgregarPalabra(lista);
    TRegAcepcion relleno;
    relleno.Traduccion.AssignPChar("relleno");
    for (int32_t j = 0; j < kMaxAcepcionesPorPalabra - 1; ++j) AgregarAcepcion(lista, relleno);
    TDLLList entradas(0, true, false, false);
    Entradas(entradas, {palabra});
    TOpcionesDeAcepciones op;
    op.Texto = palabra;
    uint8_t propio = 0;
    EXPECT_TRUE(AgregarAcepcionesEspeciales(Contexto(), o.Estado(), &entradas, lista, op, propio));
    ASSERT_EQ(lista->Count, kMaxAcepcionesPorPalabra);
    // The last index must hold the first translation: "ser" takes the free place and "estar" is
    // dropped, and in the same way "tercero" goes in without its noun.
    EXPECT_EQ(Texto(Sentido(lista, kMaxAcepcionesPorPalabra - 1).Traduccion), traduccion);
    // With no place left the call must add nothing, leave the count alone and return false.
    EXPECT_FALSE(AgregarAcepcionesEspeciales(Contexto(), o.Estado(), &entradas, lista, op, propio));
    EXPECT_EQ(lista->Count, kMaxAcepcionesPorPalabra);
  }
}

TEST_F(DictionarySenses, VerbEntriesWaitForTheVerbGroup) {
  prueba::OracionTokenizada o(Contexto(), "book");
  TOpcionesDeAcepciones op;
  op.Texto = "book";
  // With this flag the noun is the only reading of "book" that comes through. Asking for category
  // 9 with the flag off then gives the verb alone, from the same entries.
  op.PorGrupoVerbal = 1;
  const TColeccion* s = Sentidos(o, {"book"}, op);
  ASSERT_EQ(s->Count, 1);
  EXPECT_EQ(Sentido(s, 0).Letra(), 'H');
  op.CategoriaPedida = 9;
  op.PorGrupoVerbal = 0;
  const TColeccion* v = Sentidos(o, {"book"}, op);
  ASSERT_EQ(v->Count, 1);
  EXPECT_EQ(Sentido(v, 0).Letra(), 'J');
}

TEST_F(DictionarySenses, ADerivedSenseCopiesTheRecordUnderAnotherCategory) {
  prueba::OracionDePrueba o;
  o.Palabra("two", {{.Letra = 'A', .Traduccion = "dos", .Subcategoria = 8, .Numero = 2,
                     .Ajustar = [](TRegAcepcion& r) {
                       // Both fields are given values that differ from a fresh record, so that a
                       // copy taking in every field would be noticed: the derived sense must have
                       // the mark at 0 and an empty previous text.
                       r.MarcaDerivada = 1;
                       r.TextoPrevio.AssignPChar("no se copia");
                     }}});
  const TAcepcion* primera = AcepcionDePalabra(o.Estado(), 0, 0);
  // The new letter, subcategory and plural type replace those of the source, while 255 in the
  // gender's place leaves the translation's gender as it was.
  TAcepcion* d = CrearAcepcionDerivada(o.Estado(), primera, 'F', 5, 255, 3);
  const TRegAcepcion& r = d->Registro();
  EXPECT_EQ(r.Letra(), 'F');
  EXPECT_EQ(r.Subcategoria, 5);
  EXPECT_EQ(r.TipoPlural, 3);
  EXPECT_EQ(r.GeneroTraduccion, primera->Registro().GeneroTraduccion) << "255 keeps";
  EXPECT_EQ(Texto(r.Traduccion), "dos");
  EXPECT_EQ(r.Numero, 2);
  EXPECT_EQ(r.MarcaDerivada, 0);
  EXPECT_EQ(Texto(r.TextoPrevio), "") << "not among the copied fields";
  // The derived sense was not put into the word's list, so the caller owns it and has to free it.
  delete d;

  // This one does append to the word's list, bringing it from one sense to two. The source is
  // plural in number (2), but the noun reading is set to 1.
  AgregarLecturaDeSustantivo(o.Estado(), 0);
  ASSERT_EQ(AcepcionesDePalabra(o.Estado(), 0)->Count, 2);
  const TRegAcepcion& n = AcepcionDePalabra(o.Estado(), 0, 1)->Registro();
  EXPECT_EQ(n.Letra(), 'H');
  EXPECT_EQ(n.Numero, 1);
  EXPECT_EQ(n.Complemento, 12);
  // Number and gender are packed into one value, the number in units of 16: number 1 with gender
  // 2, for instance, would be 18.
  EXPECT_EQ(n.NumeroGeneroGuardado, 1 * 16 + n.Genero) << "snapshotted";
}

// A headword and an entry's translations, the first or all of them, are
// remembered for the dictionary they were read from: an entry or translation
// the program adds, or another program adds once the user files are brought
// up to date, is found at the next lookup, a dictionary opened again answers
// for itself, and what one caller does to its list leaves the next one's
// whole. An English form's de-conjugation is remembered the same way.
TEST(DictionaryLookups, OneAddedHereOrElsewhereIsFoundAtTheNextLookup) {
  prueba::DiccionarioDePrueba enlace;  // binds the libraries
  ASSERT_TRUE(enlace.Abierto());
  // The answer for the Spanish entry at `espanola` or the English word.
  using Consulta = std::string (*)(TArchivosDiccionario&, int32_t espanola, const char* inglesa);
  const std::pair<const char*, Consulta> consultas[] = {
      {"first",
       [](TArchivosDiccionario& c, int32_t espanola, const char*) {
         TRegistroPalabra r;
         return SacarPrimeraTraduccion(&c, 0, espanola, PartOfSpeech::Verb, r, 1, 0)
                    ? std::string(r.Palabra)
                    : std::string();
       }},
      {"all",
       [](TArchivosDiccionario& c, int32_t espanola, const char*) {
         std::string palabras;
         for (const TRegistroPalabra& r :
              SacarTodasLasTraducciones(&c, 0, espanola, PartOfSpeech::Verb, 0)) {
           // Several words are joined with a bar, so one comparison checks the words, their number
           // and their order: "blorg|blarg".
           palabras += (palabras.empty() ? "" : "|") + std::string(r.Palabra);
         }
         return palabras;
       }},
      {"headword",
       [](TArchivosDiccionario& c, int32_t, const char* inglesa) {
         TDLLList* l = BuscarPalabraLista(&c, 1, inglesa, 0, 0, 0);
         std::string palabras;
         TRegistroPalabra r;
         for (int32_t k = 0; k < l->Count() && l->GetRecord(k, r); ++k) {
           palabras += (palabras.empty() ? "" : "|") + std::string(r.Palabra);
         }
         while (l->Count() > 0) l->Delete(0);
         // The list has just been emptied by hand. If it shared its records with the remembered
         // answer, the repeated lookup further down would come back empty.
         TerminarListaDeBusqueda(l);
         return palabras;
       }},
      // The headwords the English form's de-conjugation finds, each once
      // (a form may be read as more than one tense of the same entry).
      {"de-conjugated",
       [](TArchivosDiccionario& c, int32_t, const char* inglesa) {
         TDLLList* l = BuscarConDesconjugacion(&c, inglesa, 0);
         std::string palabras;
         TRegistroPalabra r;
         for (int32_t k = 0; k < l->Count() && l->GetRecord(k, r); ++k) {
           // Bars are put around both the collected words and the new one so that only a whole
           // headword counts as a repeat: "|blorg|" is not found in "|blorgar|".
           if (("|" + palabras + "|").find("|" + std::string(r.Palabra) + "|") != std::string::npos)
             continue;
           palabras += (palabras.empty() ? "" : "|") + std::string(r.Palabra);
         }
         TerminarListaDeBusqueda(l);
         return palabras;
       }},
  };
  // Adds a verb entry on the English or the Spanish side and returns its position, which is needed
  // to link a translation to it; a later check requires it to be above 0. The library takes the
  // address of a pointer to the record, hence the extra variable.
  auto agregar = [](TArchivosDiccionario& c, bool ingles, const char* palabra) {
    TRegistroPalabra r;
    std::strncpy(r.Palabra, palabra, kMaxCaracteresPalabra);
    r.ParteDeLaOracion = PartOfSpeech::Verb;
    TRegistroPalabra* puntero = &r;
    return ingles ? DictionaryLibrary.MeterAcepIngles(&c, &puntero, 0)
                  : DictionaryLibrary.MeterAcepEspanol(&c, &puntero, 0);
  };
  const std::string base = fixtures::SmallDatabase().string() + "/";
  for (const auto& [nombre, consulta] : consultas) {
    SCOPED_TRACE(nombre);
    std::vector<std::string> carpetas;
    for (int k = 0; k < 2; ++k) {
      // mkdtemp replaces the six X's in the string itself, so afterwards "patron" holds the name
      // of the folder really created.
      std::string patron = (std::filesystem::temp_directory_path() / "parlino-trad-XXXXXX").string();
      ASSERT_NE(mkdtemp(patron.data()), nullptr);
      carpetas.push_back(patron + "/");
    }
    TArchivosDiccionario aqui;
    TArchivosDiccionario otro;
    // Both dictionaries open the first folder and so share user files, as two running programs
    // would. The second folder stays unused until the reopening at the end.
    ASSERT_TRUE(OpenDatabaseFiles(base, carpetas[0], aqui));
    ASSERT_TRUE(OpenDatabaseFiles(base, carpetas[0], otro));

    const int32_t blorgar = agregar(aqui, false, "blorgar");
    ASSERT_GT(blorgar, 0);
    // Asked twice so that the second answer can come from memory. "Nothing found" can be
    // remembered too, and the addition that follows has to make it void.
    for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(consulta(aqui, blorgar, "blorg"), "") << vez;
    // The English entry is added while the arguments are evaluated, and its position is then
    // linked to the Spanish one. The lookup must now give "blorg" both when read afresh and when
    // repeated.
    ASSERT_TRUE(DictionaryLibrary.MeteTradu(&aqui, agregar(aqui, true, "blorg"), blorgar));
    for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(consulta(aqui, blorgar, "blorg"), "blorg") << vez;
    // Only the lookup of all translations can show a second one; the others give the first
    // translation or search for the word "blorg" itself.
    if (std::string(nombre) == "all") {
      ASSERT_TRUE(DictionaryLibrary.MeteTradu(&aqui, agregar(aqui, true, "blarg"), blorgar));
      EXPECT_EQ(consulta(aqui, blorgar, "blorg"), "blorg|blarg");
    }

    // The other dictionary was opened before "blorgar" was added, so it is refreshed before it
    // writes. Its new entry must then get a higher position than "blorgar"; an equal one would
    // mean both had claimed the same place.
    ASSERT_TRUE(RefreshUserFiles(otro));
    const int32_t flarpar = agregar(otro, false, "flarpar");
    ASSERT_GT(flarpar, blorgar);
    // This lookup leaves an empty answer behind before the other dictionary adds the translation,
    // so the check after the refresh proves that the old answer is dropped.
    EXPECT_EQ(consulta(aqui, flarpar, "flarp"), "");
    ASSERT_TRUE(DictionaryLibrary.MeteTradu(&otro, agregar(otro, true, "flarp"), flarpar));
    EXPECT_TRUE(RefreshUserFiles(aqui));
    EXPECT_EQ(consulta(aqui, flarpar, "flarp"), "flarp");

    CloseDatabaseFiles(aqui);
    // The same object is opened again on a folder without the added words. Its old position for
    // "blorgar" is still passed in, and an answer kept from the earlier opening would wrongly give
    // "blorg".
    ASSERT_TRUE(OpenDatabaseFiles(base, carpetas[1], aqui));
    EXPECT_EQ(consulta(aqui, blorgar, "blorg"), "");
    CloseDatabaseFiles(aqui);
    CloseDatabaseFiles(otro);
    std::error_code ignorado;
    // The folders are removed after both dictionaries are closed. With an error code passed in, a
    // failed removal does not throw and leaves the test result alone.
    for (const std::string& carpeta : carpetas) std::filesystem::remove_all(carpeta, ignorado);
  }
}

}  // namespace
}  // namespace parlino
