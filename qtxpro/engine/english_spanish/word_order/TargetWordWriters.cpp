/*
 * Records what has to surround a target word: a contraction code in Marca, free text before or
 * after it, and the presence, number and gender of its article in the MarcasDeDestino fields.
 * PonerPreposicionAntesDeNombre picks a form from the noun's data and passes it to
 * PonerPreposicionAntes, while FijarArticuloDeNucleo chooses between an article and a determiner
 * taken from another word. PonerPreposicionAntes reads the article fields back, so whether an
 * article was requested earlier changes the code it stores. EsOracionTitulo scores layout and
 * capitals to keep the article off a heading's first noun.
 */
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

#include <cstring>
#include <string>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"

namespace parlino {

namespace {

// The text before the word is the article alone or starts with it and a blank.
bool EmpiezaConArticulo(const TTira& antes, const char* articulo) {
  const std::string t = TextoDe(antes);
  const std::size_t n = std::strlen(articulo);
  if (t.size() < n || CompararInicioConApostrofos(t.c_str(), articulo, static_cast<int32_t>(n)) != 0) {
    return false;
  }
  // The blank keeps "la" from matching "las", while "la" alone and "la casa" both match.
  return t.size() == n || t[n] == ' ';
}

}  // namespace

void PonerPreposicionAntes(TRegGlobalIng* e, int32_t k, uint8_t alFrente, const char* texto) {
  TSalidaDePalabra& salida = e->Salidas[k];
  // One row per contraction: its text, the article inside it, that article's number (2 is plural)
  // and gender (2 is feminine), and the code stored when the word has no such article yet.
  struct Contraccion {
    const char* texto;
    const char* articulo;
    uint8_t numero;
    uint8_t genero;
    uint8_t codigo;
  };
  static const Contraccion kContracciones[] = {{"del", "el", 1, 1, 2},
                                               {"de la", "la", 1, 2, 3},
                                               {"de las", "las", 2, 2, 4},
                                               {"de los", "los", 2, 1, 5}};
  if (IgualesSinMayusculas(texto, "de")) {
    salida.Marca = 1;
    return;
  }
  for (const Contraccion& c : kContracciones) {
    if (!IgualesSinMayusculas(texto, c.texto)) continue;
    // For "del" on a word that already asks for a masculine singular article the code is 1, plain
    // "de", so the article is not given twice; otherwise it is 2. An article already in the
    // inserted text counts the same way.
    const bool llevaArticulo = (e->MarcasDeDestino1[k] != 0 && e->MarcasDeDestino2[k] == c.numero &&
                                e->MarcasDeDestino3[k] == c.genero) ||
                               EmpiezaConArticulo(salida.TextoInsertado, c.articulo);
    salida.Marca = llevaArticulo ? 1 : c.codigo;
    return;
  }
  // Adding 10 keeps the class an earlier step set: 1 becomes 11.
  salida.ClaseDeInsercion += 10;
  const std::string antes = TextoDe(salida.TextoInsertado);
  // With "la" already there and "a" as the new text, alFrente 1 gives "a la" and alFrente 0 gives
  // "la a".
  if (alFrente == 0) {
    salida.TextoInsertado.AssignString(antes + " " + texto);
  } else if (antes.empty()) {
    salida.TextoInsertado.AssignPChar(texto);
  } else {
    salida.TextoInsertado.AssignString(std::string(texto) + " " + antes);
  }
}

void PonerTextoDespues(TRegGlobalIng* e, int32_t k, uint8_t modo, const char* texto) {
  TSalidaDePalabra& salida = e->Salidas[k];
  salida.ClaseDeInsercion += 10;
  const std::string despues = TextoDe(salida.TextoDeSalida);
  // If the slot holds "b" and the new text is "a", mode 0 gives "a b", mode 1 "b a" and mode 2
  // "a".
  switch (modo) {
    case 0:
      salida.TextoDeSalida.AssignString(despues.empty() ? std::string(texto)
                                                        : std::string(texto) + " " + despues);
      break;
    case 1:
      salida.TextoDeSalida.AssignString(despues + " " + texto);
      break;
    case 2:
      salida.TextoDeSalida.AssignPChar(texto);
      break;
    default:
      break;
  }
}

void PonerPreposicionAntesDeNombre(TRegGlobalIng* e, int32_t k, uint8_t formaA, uint8_t formaDe) {
  if (LetraDe(e, k) != 'H') return;
  const int32_t w = OrigenDe(e, k);
  const int32_t j = e->AcepcionElegida[w];
  auto escribir = [&](const char* texto) { PonerPreposicionAntes(e, k, 1, texto); };
  // Clock times are feminine, and the noun's number picks the form: with formaA, one o'clock gets
  // "a la" and two o'clock "a las".
  if (TerminaEnOClock(e, w, j)) {
    const bool plural = ObtenerNumeroAcepcion(e, w, j) == 2;
    escribir(formaA != 0 ? (plural ? "a las" : "a la") : (plural ? "de las" : "de la"));
    return;
  }
  const int32_t sub = ObtenerSubcategoriaAcepcion(e, w, j);
  const uint8_t marcaDeOrden = ObtenerMarcaDeOrdenPrimeraAcepcion(e, w);
  // Only a plain singular noun takes the article together with the preposition. Failing one
  // condition is enough to lose it, which is why a month gets "de" and not "del".
  const bool simple = ObtenerNumeroAcepcion(e, w, j) != 2 && ObtenerTipoPluralAcepcion(e, w, j) != 2 &&
                      marcaDeOrden != 1 && marcaDeOrden != 11 && e->MarcasDeDestino1[w] == 0 &&
                      (sub < 2 || sub > 5) && !EsPalabraConGuion(e, w) &&
                      ObtenerComplementoAcepcion(e, w, j) != 8 && !EsNombreDeMes(e, w);
  const bool segmento = sub != 1 && ObtenerClaseDeSegmentoPalabra(e, w) != 0;
  if (simple) {
    if (segmento) {
      escribir("-");
    } else if (ObtenerGeneroAcepcion(e, w, j) == 2) {
      // Gender 2 selects the feminine form; every other gender value falls to "al" or "del".
      escribir(formaA != 0 ? "a la" : "de la");
    } else {
      escribir(formaA != 0 ? "al" : "del");
    }
    return;
  }
  if (sub == 4 || sub == 5) {
    // A noun right before it in the source suppresses the preposition, unless "'s" follows in the
    // target order.
    if (w > 0 && e->LetrasAsignadas[w - 1] == 'H' &&
        !EsTextoInglesAcepcion(e, OrigenDe(e, k + 1), 0, "'s")) {
      return;
    }
    if (formaA != 0) {
      // Without formaA, subcategory 4 gets "de" by default, but subcategory 5 only when formaDe
      // asks for it.
      escribir("a");
    } else if (formaDe != 0 || sub == 4) {
      escribir("de");
    }
    return;
  }
  if (formaA != 0) {
    escribir("a");
  } else if (segmento) {
    escribir("-");
  } else {
    escribir("de");
  }
}

void FijarDeterminanteDePalabra(TRegGlobalIng* e, int32_t k, int32_t fuente, uint8_t numero,
                                uint8_t genero) {
  // OrdenarPalabrasDestino fills this field with -1, so a value from 0 up names the source word
  // whose determiner goes here. No article is requested along with it.
  e->ValorDeDestino[k] = fuente;
  e->MarcasDeDestino2[k] = numero;
  e->MarcasDeDestino3[k] = genero;
}

namespace {

// Target word k is the cardinal of a percentage whose head is the source word h ("ten percent",
// "10 %").
bool EsPorcentajeTrasCardinal(TRegGlobalIng* e, int32_t k, int32_t h) {
  if (LetraDe(e, k) != 'A' || SubcategoriaDe(e, k) != 8 || h < 0) return false;
  const int32_t j = e->AcepcionElegida[h];
  return EsTextoInglesAcepcion(e, h, j, "percent") || EsTextoInglesAcepcion(e, h, j, "%");
}

}  // namespace

void FijarArticuloDeNucleo(TRegGlobalIng* e, int32_t k, int32_t fuenteDelNucleo, uint8_t numero,
                           uint8_t genero) {
  const uint8_t marcaDeOrden = ObtenerMarcaDeOrdenPrimeraAcepcion(e, fuenteDelNucleo);
  const int32_t referencia = ObtenerReferenciaDeOrdenPrimeraAcepcion(e, fuenteDelNucleo);
  if (marcaDeOrden == 1 || marcaDeOrden == 11) {
    // This case needs its own branch because FijarArticuloDePalabra gives no article to letter A
    // with subcategory 8.
    if (EsPorcentajeTrasCardinal(e, k, fuenteDelNucleo)) {
      // "el diez por ciento": the percentage takes the article its number would not.
      e->MarcasDeDestino1[k] = 1;
      // The article is masculine singular whatever number and gender were passed in.
      e->MarcasDeDestino2[k] = 1;
      e->MarcasDeDestino3[k] = 1;
      return;
    }
    FijarArticuloDePalabra(e, k, numero, genero);
  } else if (referencia >= 0) {
    FijarDeterminanteDePalabra(e, k, referencia, numero, genero);
  }
}

void FijarArticuloDePalabra(TRegGlobalIng* e, int32_t k, uint8_t numero, uint8_t genero) {
  const int32_t w = OrigenDe(e, k);
  const char letra = LetraDe(e, k);
  auto pedir = [&](uint8_t g) {
    e->MarcasDeDestino1[k] = 1;
    e->MarcasDeDestino2[k] = numero;
    e->MarcasDeDestino3[k] = g;
  };
  if (letra == 'H') {
    const char papel = e->FuncionDePalabra[w];
    const char papelNominal = e->FuncionDePalabra2[w];
    const bool gerundioSujeto = (papel == 'P' || papel == 'p') &&
                                (papelNominal == 'H' || papelNominal == 'S') &&
                                TerminaAcepcionEn(e, w, SentidoDe(e, k), "ing", 3);
    // The mark is cleared, not just left alone, so an article requested earlier is withdrawn. The
    // heading test runs only for the first place.
    if (gerundioSujeto || (k == 0 && EsOracionTitulo(e))) {
      e->MarcasDeDestino1[k] = 0;
      return;
    }
    // A translation of gender 5 takes the masculine article in the singular; in the plural the
    // gender passed in stands.
    const bool ambos = ObtenerGeneroTraduccionAcepcion(e, w, SentidoDe(e, k)) == 5 && numero < 2;
    pedir(ambos ? 1 : genero);
    return;
  }
  if (letra == 'A') {
    const int32_t sub = SubcategoriaDe(e, k);
    // Among adjectives only subcategories 1, 6 and those above 8 take an article.
    if (sub != 1 && sub != 6 && sub <= 8) return;
  }
  pedir(genero);
}

bool EsOracionTitulo(TRegGlobalIng* e) {
  const TColeccion* lista = e->ListaDeFormatos;
  if (lista == nullptr || lista->Count < 3) return false;
  auto registro = [&](int32_t i) {
    return static_cast<const TRegistroDeFormato*>(lista->ObtenerEn(static_cast<uint16_t>(i)));
  };
  // With five records the words are 0 and 1, the paragraph before is 2, the one after 3 and the
  // sentence's own 4.
  const int32_t palabras = lista->Count - 3;
  const TRegistroDeFormato* antes = registro(palabras);
  const TRegistroDeFormato* despues = registro(palabras + 1);
  const TRegistroDeFormato* propio = registro(palabras + 2);
  if (antes == nullptr || despues == nullptr || propio == nullptr) return false;
  if (propio->Indicadores[6] != 0 && propio->Indicadores[2] == 0) return false;

  // More than 3 points are needed, so two signs worth 2 make a heading, and a short sentence with
  // a fitting first letter does not by itself.
  int32_t puntos = 0;
  const int32_t fichas = e->ListaDeTokens == nullptr ? 0 : e->ListaDeTokens->Count;
  if (e->PatronDeMayusculas != 0 && e->PatronDeMayusculas != 255) {
    puntos += 2;
  } else if (fichas <= 2) {
    bool todasConMayusculas = true;
    for (int32_t i = 0; i < fichas; ++i) {
      const auto* f = static_cast<const TFicha*>(e->ListaDeTokens->ObtenerEn(static_cast<uint16_t>(i)));
      if (f != nullptr && f->Tipo == 1 && ObtenerTipoDeMayusculas(TextoDe(f->Texto)) == 0) {
        todasConMayusculas = false;
      }
    }
    if (todasConMayusculas) puntos += 2;
  }
  if (fichas <= 2) puntos += 1;
  // strchr also finds the terminating zero, so a sentence without letters needs the second test.
  if (std::strchr("ACHJLM", e->LetrasAsignadas[0]) != nullptr && e->LetrasAsignadas[0] != '\0') {
    puntos += 1;
  }
  uint8_t comunes = 7;
  int64_t suma = 0;
  for (int32_t i = 0; i < palabras; ++i) {
    const TRegistroDeFormato* r = registro(i);
    if (r == nullptr) continue;
    comunes &= r->Estilos;
    suma += r->Tamano;
  }
  // Without words the mask would still be 7, as if each style were shared by the whole sentence.
  if (palabras == 0) comunes = 0;
  const int64_t media = palabras == 0 ? 0 : suma / palabras;
  // A style counts when all words have it and at least one neighbouring paragraph lacks it.
  for (uint8_t bit : {1, 4, 2}) {
    if ((comunes & bit) != 0 && ((antes->Estilos & bit) == 0 || (despues->Estilos & bit) == 0)) {
      puntos += 2;
    }
  }
  // Both neighbours must have a known size below the words' mean, such as 12 and 12 against 16.
  if (antes->Tamano > 0 && despues->Tamano > 0 && antes->Tamano < media && despues->Tamano < media) {
    puntos += 2;
  }
  if (propio->Indicadores[3] != 0) puntos += 2;
  if (propio->Indicadores[0] != 0 || propio->Indicadores[1] != 0) puntos += 2;
  if (propio->Indicadores[5] != 0 || propio->Indicadores[4] != 0) puntos += 2;
  return puntos > 3;
}

}  // namespace parlino
