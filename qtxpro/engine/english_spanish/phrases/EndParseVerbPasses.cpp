#include "qtxpro/engine/english_spanish/phrases/EndParseVerbPasses.h"

#include <string>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"

namespace parlino {

namespace {

int32_t PalabrasConfirmadas(TRegGlobalIng* e) {
  const int32_t n = ContarCategoriasDesde(e->LetrasAsignadas, 0);
  return n > kMaxPalabrasPorOracion ? kMaxPalabrasPorOracion : n;
}

// The translation of the sense; the texts these passes read are short
// (99 characters at most), the buffer grows as needed.
TTira Traduccion(TRegGlobalIng* e, int32_t i, int32_t s) {
  TTira t(1, 1);
  ObtenerTextoTraduccionAcepcion(e, i, s, t);
  return t;
}

bool Es(const TTira& t, const char* texto) { return t.CompareTextAnyApostrophe(texto) == 0; }

// "yo" → "a mí", "tú" → "a ti" / "a usted", anything else "a " + itself.
void PonerFormaPreposicional(TRegGlobalIng* e, int32_t i, int32_t s) {
  const TTira t = Traduccion(e, i, s);
  if (t.Data == nullptr || t.Data[0] == '\0') return;
  std::string forma = "a ";
  if (Es(t, "yo")) {
    forma += "m\xED";
  } else if (Es(t, "t\xFA") || Es(t, "T\xDA")) {
    forma += e->TratamientoFormal != 0 ? "usted" : "ti";
  } else {
    forma += t.Data;
  }
  PonerTraduccionAcepcion(e, i, s, forma.c_str());
}

// The word after a verb whose sense may span further words.
int32_t SiguienteAlVerbo(TRegGlobalIng* e, int32_t i, int32_t s) {
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, i, s);
  if (extra <= 0) return i + 1;
  const int32_t unidad = ObtenerPosicionSiguienteEnUnidades(e, i, s);
  return unidad == 255 ? -1 : extra + unidad;
}

// "faster than me": Spanish compares with the subject form ("que yo"), never
// the form after a preposition ("que m\xED") that the object pronoun brings.
void PonerFormaDeSujetoTrasThan(TRegGlobalIng* e) {
  static const struct {
    const char* ingles;
    const char* espanol;
  } kFormas[] = {{"me", "yo"},         {"him", "\xE9l"},   {"her", "ella"},
                 {"us", "nosotros"},   {"them", "ellos"}};
  for (int32_t i = PalabrasConfirmadas(e) - 1; i >= 1; --i) {
    const char antes = e->LetrasAsignadas[i - 1];
    if (e->LetrasAsignadas[i] != 'F' || (antes != 'B' && antes != 'G')) continue;
    if (!EsTextoInglesAcepcion(e, i - 1, e->AcepcionElegida[i - 1], "than")) continue;
    const int32_t s = e->AcepcionElegida[i];
    if (EsTextoInglesAcepcion(e, i, s, "you")) {
      PonerTraduccionAcepcion(e, i, s, e->TratamientoFormal != 0 ? "usted" : "t\xFA");
    }
    for (const auto& f : kFormas) {
      if (EsTextoInglesAcepcion(e, i, s, f.ingles)) PonerTraduccionAcepcion(e, i, s, f.espanol);
    }
  }
}

// Word i is "to" + one object pronoun of a person and nothing coordinated follows it ("to him and
// to her" keeps its prepositions): the pronoun's Spanish class (1 me, 2 you, 3 him, 4 us, 6 them,
// 7 her); 0 otherwise. "it" is no person ("was used to it").
int32_t ClaseDePersonaTrasTo(TRegGlobalIng* e, int32_t i, int32_t total) {
  static const struct {
    const char* ingles;
    int32_t clase;
  } kPersonas[] = {{"me", 1}, {"you", 2}, {"him", 3}, {"us", 4}, {"them", 6}, {"her", 7}};
  const int32_t to = i - 1;
  if (e->LetrasAsignadas[to] != 'G' || e->LetrasAsignadas[i] != 'F' ||
      !EsTextoInglesAcepcion(e, to, e->AcepcionElegida[to], "to")) {
    return 0;
  }
  const char despues = i + 1 < total ? e->LetrasAsignadas[i + 1] : '\0';
  if (despues == 'B' || despues == ',') return 0;
  int32_t clase = 0;
  for (const auto& p : kPersonas) {
    if (EsTextoInglesAcepcion(e, i, e->AcepcionElegida[i], p.ingles)) clase = p.clase;
  }
  return clase;
}

// The dative clitic of the person that "to" names takes the place of "to" and the pronoun.
void PonerDativo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t verbo, int32_t complemento,
                 int32_t to, int32_t clase) {
  PonerClaseDeComplemento(c, e, verbo, e->AcepcionElegida[verbo], complemento, clase, 1, 1);
  AnularCategoriaDePalabra(e, to);
  AnularCategoriaDePalabra(e, to + 1);
}

// "The prize was given to him": the person that "to" names after a passive
// participle is the participle's indirect object, which Spanish says with a
// dative clitic on the verb group ("le fue dado"); a strong pronoun after
// "a" with no clitic ("fue dado a él") is not Spanish. Right after "be" +
// participle + "to".
void PonerDativoDePasiva(TArchivosDiccionario* c, TRegGlobalIng* e) {
  const int32_t total = PalabrasConfirmadas(e);
  for (int32_t i = 3; i < total; ++i) {
    const int32_t to = i - 1;
    const int32_t participio = i - 2;
    const int32_t verbo = i - 3;
    if (e->LetrasAsignadas[verbo] != 'K' || e->LetrasAsignadas[participio] != 'A') continue;
    const int32_t clase = ClaseDePersonaTrasTo(e, i, total);
    if (clase == 0) continue;
    const int32_t sv = e->AcepcionElegida[verbo];
    const int32_t sp = e->AcepcionElegida[participio];
    if (!EsTextoInglesAcepcion(e, verbo, sv, "be") || ObtenerClaseDeComplemento(e, verbo, sv, 1) != 0 ||
        ObtenerTiempoVerbalAcepcion(e, participio, sp) != tiempo::kParticipio) {
      continue;
    }
    PonerDativo(c, e, verbo, 1, to, clase);
  }
}

// "He gave the book to him": after a verb and its noun object, "to" and the pronoun of a person are
// the verb's indirect object, said with the dative clitic ("le dio el libro", "me dio el dinero");
// the strong pronoun after "a" alone ("dio el libro a \xE9l") is not Spanish. Only a verb that has
// no clitic of its own yet.
void PonerDativoTrasObjeto(TArchivosDiccionario* c, TRegGlobalIng* e) {
  const int32_t total = PalabrasConfirmadas(e);
  for (int32_t i = 3; i < total; ++i) {
    const int32_t to = i - 1;
    if (e->LetrasAsignadas[to - 1] != 'H') continue;
    const int32_t clase = ClaseDePersonaTrasTo(e, i, total);
    if (clase == 0) continue;
    // The object: articles, adjectives and nouns back to the verb.
    int32_t verbo = to - 1;
    while (verbo >= 0 && (e->LetrasAsignadas[verbo] == 'H' || e->LetrasAsignadas[verbo] == 'I' ||
                          e->LetrasAsignadas[verbo] == 'A')) {
      --verbo;
    }
    if (verbo < 0 || e->LetrasAsignadas[verbo] != 'K') continue;
    const int32_t sv = e->AcepcionElegida[verbo];
    if (EsTextoInglesAcepcion(e, verbo, sv, "be") || ObtenerClaseDeComplemento(e, verbo, sv, 1) != 0 ||
        ObtenerClaseDeComplemento(e, verbo, sv, 2) != 0 ||
        SiguienteAlVerbo(e, verbo, sv) != verbo + 1) {
      continue;
    }
    // A verb whose translation carries its own preposition ("hablar de") keeps the pronoun after it.
    if (TerminaEnPreposicion(Traduccion(e, verbo, sv))) continue;
    PonerDativo(c, e, verbo, 2, to, clase);
  }
}

}  // namespace

void AjustarPronombresTrasPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  PonerFormaDeSujetoTrasThan(e);
  PonerDativoDePasiva(contexto, e);
  PonerDativoTrasObjeto(contexto, e);
  int32_t verbo = -1;
  int32_t marca = 0;
  for (int32_t i = PalabrasConfirmadas(e) - 1; i >= 0; --i) {
    const char letra = e->LetrasAsignadas[i];
    const int32_t s = e->AcepcionElegida[i];
    if (letra == 'F' && verbo != -1) {
      if (ObtenerSubcategoriaAcepcion(e, i, s) == 1 && marca == 0) PonerFormaPreposicional(e, i, s);
      continue;
    }
    if (letra != 'K') continue;
    if (ObtenerAtributo2TraduccionAcepcion(e, i, s) != 7 ||
        ObtenerTiempoVerbalAcepcion(e, i, s) == tiempo::kImperativo) {
      verbo = -1;
      continue;
    }
    const int32_t clase = ObtenerClaseDeComplemento(e, i, s, 1);
    const int32_t persona = ObtenerPersonaAcepcion(e, i, s);
    marca = ObtenerMarcaObjetoReflexivoAcepcion(e, i, s);
    if (clase != 0 && clase != 255) {
      PonerPersonaAcepcion(e, i, s, static_cast<uint8_t>(clase));
      PonerClaseDeComplemento(contexto, e, i, s, 1, persona, 0, 0);
    } else {
      // "I like apples": the verb agrees with what is liked; "I like to
      // swim" stays singular.
      const bool plural = ObtenerNumeroAcepcion(e, i, s) == 2 && !EsTextoInglesAcepcion(e, i, s, "like to") &&
                          !(EsPreposicionTo(contexto, e, i + 1, -1) &&
                            EsVerboEnPresente(contexto, e, i + 2));
      PonerPersonaAcepcion(e, i, s, plural ? 6 : 3);
      PonerClaseDeComplemento(contexto, e, i, s, 1, persona, 1, 1);
    }
    verbo = i;
    if (marca == 0) {
      int32_t nivel = -1;
      TraducirPronombreRelativo(contexto, e, i, s, 1, 1, -2, 0, nivel, 0);
    }
  }
}

void QuitarPreposicionFinalDeVerbos(TArchivosDiccionario*, TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t total = PalabrasConfirmadas(e);
  for (int32_t i = 0; i < total; ++i) {
    if (e->LetrasAsignadas[i] != 'K') continue;
    const int32_t s = e->AcepcionElegida[i];
    const int32_t n = SiguienteAlVerbo(e, i, s);
    if (n < 0 || n >= total) continue;
    const char siguiente = e->LetrasAsignadas[n];
    const int32_t sn = e->AcepcionElegida[n];
    const bool sigue = (siguiente == 'C' && !EsTextoInglesAcepcion(e, n, sn, "nothing")) ||
                       (siguiente == 'B' && ObtenerSubcategoriaAcepcion(e, n, sn) == 1) ||
                       siguiente == ',';
    if (!sigue) continue;
    TTira texto = Traduccion(e, i, s);
    TTira final(1, 1);
    if (!SepararPalabraFinal(texto, final, 1)) continue;
    // "acordarse de aquí": a place adverb keeps its preposition.
    if (siguiente == 'C' && ObtenerSubcategoriaAcepcion(e, n, sn) == 1 &&
        (Es(final, "de") || Es(final, "desde") || Es(final, "por"))) {
      continue;
    }
    PonerTraduccionAcepcion(e, i, s, texto.Data == nullptr ? "" : texto.Data);
  }
}

void DecirDeQueTrasAtributo(TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t total = PalabrasConfirmadas(e);
  for (int32_t q = 2; q < total; ++q) {
    const int32_t sq = e->AcepcionElegida[q];
    if (e->LetrasAsignadas[q] != 'B' || !EsTextoInglesAcepcion(e, q, sq, "that") ||
        !Es(Traduccion(e, q, sq), "que")) {
      continue;
    }
    const int32_t a = q - 1;
    if (e->LetrasAsignadas[a] != 'A' ||
        ObtenerTiempoVerbalAcepcion(e, a, e->AcepcionElegida[a]) == tiempo::kParticipio) {
      continue;
    }
    int32_t v = a - 1;
    bool grado = false;
    for (; v >= 0 && e->LetrasAsignadas[v] == 'C'; --v) {
      const int32_t sv = e->AcepcionElegida[v];
      grado = grado || EsTextoInglesAcepcion(e, v, sv, "so") || EsTextoInglesAcepcion(e, v, sv, "such") ||
              EsTextoInglesAcepcion(e, v, sv, "too");
    }
    if (grado || v < 0 || e->LetrasAsignadas[v] != 'K' ||
        ObtenerSubcategoriaAcepcion(e, v, e->AcepcionElegida[v]) != 6) {
      continue;
    }
    if (v > 0 && EsTextoInglesAcepcion(e, v - 1, e->AcepcionElegida[v - 1], "it")) continue;
    PonerTraduccionAcepcion(e, q, sq, "de que");
  }
}

namespace {

// A finite clause verb: a simple or compound tense, not an infinitive,
// participle or gerund.
bool EsVerboFinito(TRegGlobalIng* e, int32_t i) {
  if (e->LetrasAsignadas[i] != 'K') return false;
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, i, e->AcepcionElegida[i]);
  return t >= tiempo::kPresente && t < tiempo::kParticipio;
}

// The -ing verb the parse read as the bare verb of a clause with no subject
// of its own (its form is the gerund or, as after a preposition, the
// infinitive).
bool EsGerundioSinSujeto(TRegGlobalIng* e, int32_t i) {
  const int32_t s = e->AcepcionElegida[i];
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, i, s);
  return e->LetrasAsignadas[i] == 'K' && EsGerundioAcepcion(e, i, s) != 0 &&
         (t == tiempo::kInfinitivo || t == tiempo::kGerundio);
}

}  // namespace

void ConjugarGerundioTrasWhile(TRegGlobalIng* estado) {
  TRegGlobalIng* e = estado;
  const int32_t total = PalabrasConfirmadas(e);
  for (int32_t w = 0; w + 1 < total; ++w) {
    const int32_t sw = e->AcepcionElegida[w];
    if (!EsTextoInglesAcepcion(e, w, sw, "while") || !Es(Traduccion(e, w, sw), "mientras")) {
      continue;
    }
    int32_t g = w + 1;
    while (g < total && e->LetrasAsignadas[g] == 'C') ++g;
    if (g >= total || !EsGerundioSinSujeto(e, g)) continue;
    // The subject is the main clause's: its verb before "while", or after a
    // fronted "while" clause.
    int32_t v = w - 1;
    while (v >= 0 && !EsVerboFinito(e, v)) --v;
    if (v < 0) {
      v = g + 1;
      while (v < total && !EsVerboFinito(e, v)) ++v;
      if (v >= total) continue;
    }
    const TRegAcepcion* principal = RegistroDeAcepcion(e, v, e->AcepcionElegida[v]);
    if (principal == nullptr) continue;
    const int32_t tp = ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]);
    const bool pasado = tp == tiempo::kImperfecto || tp == tiempo::kPreterito ||
                        tp == tiempo::kImperfecto + tiempo::kTiempoCompuesto ||
                        tp == tiempo::kPreterito + tiempo::kTiempoCompuesto;
    const uint8_t persona = principal->Persona, numero = principal->Numero,
                  modo = principal->ModoDePersona;
    // A noun reading of "while" put an article before it ("el mientras").
    e->LetrasAsignadas[w] = 'B';
    for (int32_t k = g; k < total;) {
      const int32_t sk = e->AcepcionElegida[k];
      PonerTiempoVerbalAcepcion(e, k, sk, pasado ? tiempo::kImperfecto : tiempo::kPresente);
      if (TRegAcepcion* r = RegistroDeAcepcionParaCambiar(e, k, sk)) {
        r->Persona = persona;
        r->Numero = numero;
        r->ModoDePersona = modo;
      }
      e->TiempoForzado[k] = 255;
      // "while returning and sleeping": a gerund joined by "and" or "or".
      int32_t y = k + 1;
      while (y < total && e->LetrasAsignadas[y] != 'B' && e->LetrasAsignadas[y] != 'K') ++y;
      if (y + 1 >= total || e->LetrasAsignadas[y] != 'B' ||
          !(EsTextoInglesAcepcion(e, y, e->AcepcionElegida[y], "and") ||
            EsTextoInglesAcepcion(e, y, e->AcepcionElegida[y], "or")) ||
          !EsGerundioSinSujeto(e, y + 1)) {
        break;
      }
      k = y + 1;
    }
  }
}

}  // namespace parlino
