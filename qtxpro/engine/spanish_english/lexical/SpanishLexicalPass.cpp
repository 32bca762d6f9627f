#include "qtxpro/engine/spanish_english/lexical/SpanishLexicalPass.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/MiTira.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/CurrentWordTable.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordLookup.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/NonVerbReadings.h"
#include "qtxpro/engine/spanish_english/lexical/NumberWords.h"
#include "qtxpro/engine/spanish_english/lexical/ProperNouns.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/lexical/SuffixStripping.h"
#include "qtxpro/engine/spanish_english/lexical/TokenRules.h"
#include "qtxpro/engine/spanish_english/lexical/VerbFormAnalysis.h"

namespace parlino {
namespace {

constexpr std::size_t kMaxTextoDePalabra = 99;

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

// "no" followed by a blank, in either case.
bool EmpiezaConNo(const std::string& t) {
  return t.size() > 2 && (t[0] == 'n' || t[0] == 'N') && (t[1] == 'o' || t[1] == 'O') && t[2] == ' ';
}

std::string Recortado(const char* texto) {
  std::string s = texto == nullptr ? "" : texto;
  if (s.size() > kMaxTextoDePalabra) s.resize(kMaxTextoDePalabra);
  return s;
}

// The bracketed text without its brackets and the blanks inside them.
std::string SinCorchetes(const std::string& texto) {
  if (texto.size() < 2 || texto.front() != '[' || texto.back() != ']') return texto;
  const std::size_t inicio = texto.find_first_not_of(' ', 1);
  const std::size_t fin = texto.find_last_not_of(' ', texto.size() - 2);
  if (inicio == std::string::npos || fin < inicio || inicio > texto.size() - 2) return {};
  return texto.substr(inicio, fin - inicio + 1);
}

TFicha* NuevaFicha(const char* texto, int32_t inicio, int32_t fin) {
  auto* f = new TFicha();
  f->Texto.AssignPChar(texto);
  f->Inicio = inicio;
  f->Fin = fin;
  f->Tipo = tipo_ficha::kPalabra;
  f->Longitud = static_cast<uint16_t>(std::strlen(texto));
  return f;
}

// "conmigo" and "contigo" become "con" + "mÃ­" / "ti" in both token lists.
void SepararConmigo(TRegGlobalEsp* e) {
  TColeccion* trabajo = e->FichasDeTrabajo;
  for (int32_t a = 0; a < trabajo->Count; ++a) {
    TFicha* f = FichaEn(trabajo, a);
    if (f == nullptr || f->Tipo != tipo_ficha::kPalabra) continue;
    const char* pronombre = nullptr;
    if (f->Texto.CompareTextAnyApostrophe("conmigo") == 0) pronombre = "m\xED";
    else if (f->Texto.CompareTextAnyApostrophe("contigo") == 0) pronombre = "ti";
    // A sentence the entry cut to the table's size has no room for a
    // further word.
    if (pronombre == nullptr || trabajo->Count > kUltimaPalabra) continue;
    for (TColeccion* lista : {e->FichasDeTrabajo, e->Fichas}) {
      TFicha* ficha = FichaEn(lista, a);
      if (ficha == nullptr) continue;
      const int32_t fin = ficha->Fin;
      ficha->Texto.AssignPChar("con");
      ficha->Longitud = 3;
      ficha->Fin = ficha->Inicio + 2;
      lista->InsertarEn(static_cast<uint16_t>(a + 1), NuevaFicha(pronombre, ficha->Inicio + 3, fin));
    }
    ++a;
  }
}

// A preposition, copulative conjunction or article, which a title in
// capitals may leave in lower case. Asked for every lower-case word of every
// such sentence.
bool PuedeQuedarEnMinusculas(TArchivosDiccionario* contexto, const char* texto) {
  auto buscar = [&] {
    return ExistePalabraEspanolaConCategoria(contexto, texto, 'G', 255) ||
           ExistePalabraEspanolaConCategoria(contexto, texto, 'B', 1) ||
           ExistePalabraEspanolaConCategoria(contexto, texto, 'I', 255);
  };
  thread_local TRecuerdosDeDiccionario<std::string, bool> recordadas(4096);
  return recordadas.Recordado(contexto, texto, buscar);
}

// The capitalization class common to the sentence's words: 1 title case
// (prepositions, copulative conjunctions and articles may stay in lower
// case), 2 all capitals, 0 other. `todoEnTitulo` says whether every word was
// capitalized.
uint8_t MayusculasDeOracion(TArchivosDiccionario* contexto, const TRegGlobalEsp* e,
                            bool& todoEnTitulo) {
  todoEnTitulo = true;
  const TColeccion* fichas = e->FichasDeTrabajo;
  if (fichas->Count < 3) {
    todoEnTitulo = false;
    return 0;
  }
  uint8_t valor = 255;
  for (int32_t a = 0; a < fichas->Count; ++a) {
    const TFicha* f = FichaEn(fichas, a);
    if (f == nullptr || f->Tipo != tipo_ficha::kPalabra) continue;
    const char* texto = TextoDe(f->Texto);
    int32_t c = ObtenerTipoDeMayusculas(texto);
    if (c == 0) {
      if (!TieneLetraAntesDeEspacio(texto)) {
        c = valor;
      } else if (valor == 1 && PuedeQuedarEnMinusculas(contexto, texto)) {
        c = 1;
      }
    } else if (c == 1 && valor == 2 && std::strlen(texto) == 1 && TieneLetraAntesDeEspacio(texto)) {
      c = 2;
    } else if (c == 1 && valor != 1 && EsSaludoDeCarta(texto)) {
      c = 0;
    }
    if (valor == 255) valor = static_cast<uint8_t>(c);
    else if (valor != c) valor = 0;
    if (c != 1) todoEnTitulo = false;
  }
  return valor == 255 ? 0 : valor;
}

// The state of the lookup of one word.
struct TPalabraEnCurso {
  TArchivosDiccionario* Contexto;
  TRegGlobalEsp* Estado;
  int32_t Palabra;  // its position in the original table
  TColeccion* Lecturas;
  uint8_t ClaseDeMayusculas;
};

// The two lookup steps: the text's own readings and an expression starting
// with it.
bool DosPasosDeBusqueda(const TPalabraEnCurso& w, const std::string& texto,
                        TOpcionesDeCategoria o, uint8_t codigoDeSufijo = 0,
                        uint8_t banderasDeSufijo = 0) {
  o.ClaseDeMayusculas = w.ClaseDeMayusculas;
  // In a sentence all in title case or all in capitals the records are held
  // to the word's class, not to their headwords'.
  o.ModoDeMayusculas = w.Estado->MayusculasDeOracion;
  const int32_t antes = w.Lecturas->Count;
  const bool hechas = CrearLecturasDeExpresion(w.Contexto, w.Estado, texto.c_str(), w.Palabra,
                                               w.Lecturas, false, codigoDeSufijo, banderasDeSufijo, o);
  int32_t posicion = 0;
  int32_t clase = 2;
  if (hechas) {
    const TLecturaEsp* primera = LecturaDeColeccion(w.Lecturas, antes);
    posicion = primera == nullptr ? 0 : primera->PosicionEspanola;
    clase = primera == nullptr ? 0 : primera->RasgoEspanol94;
  }
  std::string expresion;
  int32_t palabras = 0;
  bool plural = false;
  bool femenino = false;
  if (BuscarExpresionMultipalabra(w.Contexto, texto.c_str(), posicion, clase,
                                  w.Estado->FichasDeTrabajo, w.Palabra + 1, expresion, palabras,
                                  false, w.Estado->TraduccionesDeUsuarioPrimero, plural, femenino)) {
    TOpcionesDeCategoria oe = o;
    oe.MarcaPlural = plural;
    oe.MarcaFemenina = femenino;
    oe.LongitudDeExpresion = static_cast<uint8_t>(palabras);
    CrearLecturasDeExpresion(w.Contexto, w.Estado, expresion.c_str(), w.Palabra, w.Lecturas, true,
                             codigoDeSufijo, banderasDeSufijo, oe);
  }
  return w.Lecturas->Count > antes;
}

std::string Singular(TArchivosDiccionario* contexto, const TRegGlobalEsp* e, const std::string& t,
                     bool plural) {
  std::string forma;
  FormaBaseEspanola(contexto, t.c_str(), plural, e->TraduccionesDeUsuarioPrimero != 0, forma);
  return forma;
}

// The dictionary lookup of a plain word with its fallbacks: singular and
// masculine forms, a prefix split off, an adjective before "mente".
void BucleDeBusqueda(const TPalabraEnCurso& w, const std::string& textoDePalabra, std::string& t) {
  t = textoDePalabra;
  bool rondaMente = false;
  bool rondaPrefijo = false;
  uint8_t prefijo = 0;
  // A prefix written apart ("anti terrorista") is read with the next word,
  // which its reading then spans, so that word is not read a second time. A
  // prefix that is a word of its own ("un auto japonés": a car) is not split.
  uint8_t palabrasUnidas = 0;
  const int32_t lecturasAntes = w.Lecturas->Count;
  std::string guardado;
  for (;;) {
    TOpcionesDeCategoria o;
    o.IndicePrefijo = prefijo;
    o.LongitudDeExpresion = palabrasUnidas;
    o.Mente = rondaMente;
    DosPasosDeBusqueda(w, t, o);
    std::string forma = t;
    bool plural = false;
    if (!rondaMente) {
      const std::string singular = Singular(w.Contexto, w.Estado, t, true);
      if (!singular.empty()) {
        plural = true;
        forma = singular;
        TOpcionesDeCategoria op = o;
        op.MarcaPlural = true;
        DosPasosDeBusqueda(w, forma, op);
      }
    }
    // A feminine plural whose masculine plural is an entry of its own reads
    // as that entry ("muchas": "muchos", many; "pocas": "pocos", few):
    // through its singular it found only "mucho", much ("much houses").
    // It comes first, so that of two readings of one class it is the one
    // the parse takes.
    const std::string masculino = Singular(w.Contexto, w.Estado, forma, false);
    if (plural && !masculino.empty() && (masculino.back() == 'o' || masculino.back() == 'O')) {
      TOpcionesDeCategoria of = o;
      of.MarcaFemenina = true;
      DosPasosDeBusqueda(w, masculino + 's', of);
    }
    if (!masculino.empty()) {
      TOpcionesDeCategoria of = o;
      of.MarcaFemenina = true;
      of.MarcaPlural = plural;
      DosPasosDeBusqueda(w, masculino, of);
    }
    if (rondaPrefijo) {
      t = guardado;
      rondaPrefijo = false;
      prefijo = 0;
      palabrasUnidas = 0;
    } else {
      bool unir = false;
      std::string resto;
      const int32_t n = SepararPrefijo(w.Estado, w.Palabra, t.c_str(), unir, resto);
      // A word the dictionary knows whole is that word: split, "probable"
      // read "pro" + "bable" (Asturian) beside "likely", and the parse took it.
      if (n != 0 && !resto.empty() && w.Lecturas->Count == lecturasAntes) {
        guardado = t;
        t = Recortado(resto.c_str());
        prefijo = static_cast<uint8_t>(n);
        palabrasUnidas = unir ? 1 : 0;
        rondaPrefijo = true;
        continue;
      }
    }
    std::string base;
    if (!rondaMente && QuitarMente(t.c_str(), base)) {
      rondaMente = true;
      t = base;
      continue;
    }
    return;
  }
}

void LecturasDeSufijos(const TPalabraEnCurso& w, const std::string& t) {
  const uint8_t agregadas = w.Estado->TraduccionesDeUsuarioPrimero;
  auto porBusqueda = [&](const std::vector<TRegistroDeSufijo>& registros) {
    const TRegistroDeSufijo* anterior = nullptr;
    for (const TRegistroDeSufijo& r : registros) {
      const bool igual = anterior != nullptr &&
                         std::strcmp(anterior->Registro.Palabra, r.Registro.Palabra) == 0 &&
                         anterior->Registro.ParteDeLaOracion == r.Registro.ParteDeLaOracion &&
                         anterior->Plural == r.Plural && anterior->Femenino == r.Femenino;
      anterior = &r;
      if (igual) continue;
      TOpcionesDeCategoria o;
      o.MarcaPlural = r.Plural;
      o.MarcaFemenina = r.Femenino;
      DosPasosDeBusqueda(w, r.Registro.Palabra, o, r.Codigo, r.Banderas);
    }
    return !registros.empty();
  };
  if (!porBusqueda(AnalizarDiminutivo(w.Contexto, t.c_str(), false, false, agregadas)))
    porBusqueda(AnalizarAumentativo(w.Contexto, t.c_str(), false, agregadas));

  TGrupoVerbalDeLectura grupo;
  grupo.ClaseDeMayusculas = w.ClaseDeMayusculas;
  grupo.DesplazamientoDelVerbo = 1;
  for (auto&& participios : {AnalizarDiminutivo(w.Contexto, t.c_str(), true, false, agregadas),
                             AnalizarAumentativo(w.Contexto, t.c_str(), true, agregadas)}) {
    std::vector<TRegistroPalabra> registros;
    for (const TRegistroDeSufijo& r : participios) registros.push_back(r.Registro);
    if (!registros.empty())
      ConstruirLecturas(w.Contexto, w.Estado, -1, false, false, w.Palabra, registros, w.Lecturas, grupo);
  }
}

void LecturasDeFecha(TRegGlobalEsp* e, const TFicha* f, const std::string& ingles,
                     TColeccion* lecturas) {
  CrearLecturaLiteral(e, Recortado(TextoDe(f->Texto)).c_str(), f->Tipo, 2, 2, PartOfSpeech::Noun, lecturas);
  PonerFechaEnLecturas(lecturas, ingles.c_str());
}

void LecturasDeNumero(TRegGlobalEsp* e, const char* texto, uint8_t tipo, TColeccion* lecturas) {
  CrearLecturaLiteral(e, texto, tipo, 1, 8, PartOfSpeech::Adjective, lecturas);
  CrearLecturaLiteral(e, texto, tipo, 1, 5, PartOfSpeech::Pronoun, lecturas);
}

// "10 000", "3 500 000": Spanish groups the thousands of a number with a
// blank, and the tokenizer splits it there. Left apart the groups read as
// two numbers ("hace unos 10 000 años" gave "ago ones 10 000 years"); a
// run of up to three digits followed, one blank apart, by groups of exactly
// three digits becomes one number written with the thousands point
// ("10.000"), which the number readings turn into "10,000".
void UnirMilesSeparadosPorBlanco(TRegGlobalEsp* e, int32_t a) {
  auto digitos = [&](int32_t k, std::size_t minimo, std::size_t maximo) {
    const TFicha* f = FichaEn(e->FichasDeTrabajo, k);
    if (f == nullptr || f->Tipo != tipo_ficha::kPalabra) return false;
    const std::string t = TextoDe(f->Texto);
    return t.size() >= minimo && t.size() <= maximo &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digitos(a, 1, 3)) return;
  int32_t fin = a;
  while (digitos(fin + 1, 3, 3) && FichaEn(e->FichasDeTrabajo, fin + 1)->Inicio == FichaEn(e->FichasDeTrabajo, fin)->Fin + 2)
    ++fin;
  if (fin == a) return;
  // The source tokens keep the number as written.
  for (TColeccion* lista : {e->FichasDeTrabajo, e->Fichas}) {
    TFicha* primera = FichaEn(lista, a);
    for (int32_t k = a + 1; primera != nullptr && k <= fin; ++k) {
      if (const TFicha* f = FichaEn(lista, k)) {
        primera->Texto.AppendPChar(lista == e->Fichas ? " " : ".");
        primera->Texto.AppendPChar(TextoDe(f->Texto));
        primera->Fin = f->Fin;
      }
    }
  }
  for (int32_t k = a + 1; k <= fin; ++k) BorrarFichaDeAmbasListas(e, a + 1);
}

// Step "[": a bracketed run becomes one word carried to the output as it
// stands. False when no "]" closes it with a word between.
bool UnirCorchetes(TRegGlobalEsp* e, int32_t a) {
  TColeccion* trabajo = e->FichasDeTrabajo;
  int32_t cierre = -1;
  bool conPalabra = false;
  for (int32_t k = a + 1; k < trabajo->Count; ++k) {
    const TFicha* f = FichaEn(trabajo, k);
    if (std::strcmp(TextoDe(f->Texto), "]") == 0) {
      cierre = k;
      break;
    }
    if (f->Tipo == tipo_ficha::kPalabra) conPalabra = true;
  }
  if (cierre == -1 || !conPalabra) return false;
  for (TColeccion* lista : {e->FichasDeTrabajo, e->Fichas}) {
    TFicha* primera = FichaEn(lista, a);
    for (int32_t k = a + 1; primera != nullptr && k <= cierre; ++k) {
      if (const TFicha* f = FichaEn(lista, k)) {
        primera->Texto.AppendPChar(" ");
        primera->Texto.AppendPChar(TextoDe(f->Texto));
        primera->Fin = f->Fin;
      }
    }
    if (primera != nullptr) primera->Tipo = tipo_ficha::kPalabra;
  }
  for (int32_t k = a + 1; k <= cierre; ++k) BorrarFichaDeAmbasListas(e, a + 1);

  auto* lecturas = new TColeccion(5, 2);
  CrearLecturaLiteral(e, "[...]", tipo_ficha::kPalabra, 0, 1, kParteSinDecidir, lecturas);
  const std::string texto = SinCorchetes(TextoDe(FichaEn(trabajo, a)->Texto));
  for (int32_t r = 0; r < lecturas->Count; ++r) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (ObtenerTipoDeMayusculas(texto.c_str()) == 1) l->Subcategoria = 5;
    l->TextoDeFicha.AssignString(texto);
  }
  e->TablaOriginal->Agregar(lecturas);
  return true;
}

void PonerTextoOriginal(TColeccion* lecturas, const TTira& recogido) {
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    if (TLecturaEsp* l = LecturaDeColeccion(lecturas, r)) l->TextoOriginal.Assign(recogido);
  }
}

// The readings of the word at token a that is neither a number nor a date.
void LeerPalabra(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t a,
                 const std::string& textoDePalabra, uint8_t clase, bool todoEnTitulo,
                 TColeccion* lecturas) {
  TPalabraEnCurso w{contexto, e, e->TablaOriginal->Count, lecturas, clase};
  bool variasPalabras = false;
  if (!TokenTieneDigito(e, a)) {
    const bool cubiertaPorExpresion =
        Igual(textoDePalabra.c_str(), "no") && HayExpresionQueAlcanza(e, w.Palabra);
    if (!cubiertaPorExpresion && TokenPuedeSerFormaVerbal(contexto, e, a))
      AnalizarFormaVerbal(contexto, e, a, variasPalabras, lecturas, clase);
  }
  if (variasPalabras) {
    // The verb group may begin a dictionary expression.
    std::string grupo = TextoDe(FichaEn(e->FichasDeTrabajo, a)->Texto);
    // The merged group of a negated verb already begins with its "no":
    // another one in front ("no no lo sÃ©") matches no expression.
    if (Igual(textoDePalabra.c_str(), "no") && !EmpiezaConNo(grupo)) grupo = "no " + grupo;
    grupo = Recortado(grupo.c_str());
    std::string expresion;
    int32_t palabras = 0;
    bool plural = false;
    bool femenino = false;
    if (BuscarExpresionMultipalabra(contexto, grupo.c_str(), 0, -5, e->FichasDeTrabajo, a + 1,
                                    expresion, palabras, true, e->TraduccionesDeUsuarioPrimero,
                                    plural, femenino) &&
        palabras > 1) {
      TOpcionesDeCategoria o;
      o.ClaseDeMayusculas = clase;
      o.MarcaPlural = plural;
      o.MarcaFemenina = femenino;
      o.LongitudDeExpresion = static_cast<uint8_t>(palabras - (ContarPalabras(grupo.c_str(), 0) - 1));
      CrearLecturasDeExpresion(contexto, e, expresion.c_str(), w.Palabra, lecturas, true, 0, 0, o);
    }
    return;
  }

  std::string espanol;
  std::string ingles;
  if (ConvertirNumeroEnPalabras(e, a, espanol, ingles)) {
    espanol = Recortado(espanol.c_str());
    CrearLecturaLiteral(e, espanol.c_str(), tipo_ficha::kPalabra, 1, 8, PartOfSpeech::Adjective, lecturas);
    CrearLecturaLiteral(e, espanol.c_str(), tipo_ficha::kPalabra, 1, 5, PartOfSpeech::Pronoun, lecturas);
    PonerNumeroEnLecturas(lecturas, ingles.c_str());
    if (!Igual(espanol.c_str(), "uno") && !Igual(espanol.c_str(), "una") &&
        !Igual(espanol.c_str(), "un")) {
      return;
    }
  }

  std::string t;
  const int32_t antesDeBusqueda = lecturas->Count;
  BucleDeBusqueda(w, textoDePalabra, t);
  // A word the dictionary knows as it stands is read as itself: a suffix
  // reading of a lookalike base beside its own entry could win the parse
  // ("rico" was read as a little "rÃ­o": "It is little river").
  if (lecturas->Count == antesDeBusqueda) LecturasDeSufijos(w, t);

  bool femenino = false;
  bool plural = false;
  std::string base;
  if (QuitarSufijoDor(t.c_str(), femenino, plural, base)) {
    TOpcionesDeCategoria o;
    o.Agente = true;
    o.MarcaFemenina = femenino;
    o.MarcaPlural = plural;
    DosPasosDeBusqueda(w, base, o);
  }
  TratarNombrePropio(contexto, e, a, todoEnTitulo, textoDePalabra.c_str(), lecturas);
}

}  // namespace

void AnalizarLexicoEspanol(TArchivosDiccionario* contexto, TRegGlobalEsp* e) {
  if (e == nullptr || e->FichasDeTrabajo == nullptr || e->Fichas == nullptr) return;
  ReiniciarRegGlobalEsp(e, 0);
  e->TablaOriginal = new TColeccion(20, 5);
  SepararConmigo(e);
  bool todoEnTitulo = false;
  e->MayusculasDeOracion = MayusculasDeOracion(contexto, e, todoEnTitulo);

  TColeccion* fichas = e->FichasDeTrabajo;
  TTira recogido(100, 100);
  for (int32_t a = 0; a < fichas->Count;) {
    recogido.AssignPChar("");
    if (a == 0) {
      e->InicioDeOracion = 1;
    } else if (a == 1) {
      const TFicha* anterior = FichaEn(fichas, 0);
      e->InicioDeOracion = anterior != nullptr && (EsTiraGuion(anterior->Texto) ||
                                                   std::strcmp(TextoDe(anterior->Texto), "\"") == 0 ||
                                                   std::strcmp(TextoDe(anterior->Texto), "(") == 0)
                               ? 1
                               : 0;
    } else {
      e->InicioDeOracion = 0;
    }

    // Signs: joined, rewritten or collected before the word.
    int32_t resultado = simbolo::kComoPalabra;
    bool corchetes = false;
    for (TFicha* f = FichaEn(fichas, a); f != nullptr && f->Tipo == tipo_ficha::kSeparador;
         f = FichaEn(fichas, a)) {
      if (std::strcmp(TextoDe(f->Texto), "[") == 0 && UnirCorchetes(e, a)) {
        corchetes = true;
        break;
      }
      resultado = TratarSimboloDeToken(e, a, recogido);
      if (resultado != simbolo::kListaCambiada) break;
    }
    if (corchetes) {
      ++a;
      continue;
    }
    if (resultado == simbolo::kUnidoALaAnterior) {
      // A hyphen joined to the previous word: what was collected before it
      // goes to that word, whose own symbols stay otherwise.
      if (recogido.Size() > 1) {
        PonerTextoOriginal(
            static_cast<TColeccion*>(e->TablaOriginal->ObtenerEn(
                static_cast<uint16_t>(e->TablaOriginal->Count - 1))),
            recogido);
      }
      continue;
    }
    UnirMilesSeparadosPorBlanco(e, a);
    const TFicha* f = FichaEn(fichas, a);
    if (f == nullptr) break;

    const std::string textoDePalabra = Recortado(TextoDe(f->Texto));
    auto* lecturas = new TColeccion(5, 2);
    uint8_t clase = static_cast<uint8_t>(ObtenerTipoDeMayusculas(textoDePalabra.c_str()));
    // A capital at the start of a sentence says nothing about the word.
    if (clase == 1 && (a == 0 || e->InicioDeOracion != 0) && e->MayusculasDeOracion != 1) clase = 0;

    std::string fecha;
    if (TokenEsNumerico(e, a)) {
      if (UnirFecha(e, a, fecha)) {
        LecturasDeFecha(e, FichaEn(fichas, a), fecha, lecturas);
      } else {
        LecturasDeNumero(e, textoDePalabra.c_str(), f->Tipo, lecturas);
      }
    } else if (UnirFecha(e, a, fecha)) {
      LecturasDeFecha(e, FichaEn(fichas, a), fecha, lecturas);
    } else {
      LeerPalabra(contexto, e, a, textoDePalabra, clase, todoEnTitulo, lecturas);
    }
    if (lecturas->Count == 0) {
      // A word no reading knows goes to the translation whole: the cut text
      // serves the dictionary searches only.
      CrearLecturaLiteral(e, TextoDe(f->Texto), FichaEn(fichas, a)->Tipo, 0, 6, kParteSinDecidir,
                          lecturas);
    }
    e->TablaOriginal->Agregar(lecturas);
    ++a;
    PonerTextoOriginal(lecturas, recogido);
  }

  QuitarInterjeccionesNoAisladas(contexto, e);
  MoverVerbosTrasPalabra(contexto, e);
  AjustarLecturasDeNombrePropio(contexto, e);
  UnirNombresPropiosEspanoles(contexto, e);
  TratarNumeroConMultiplicador(contexto, e);
  TratarPorcentajesYMillones(contexto, e);
  SegmentarOracion(e);
  GuardarRasgosDeTablaOriginal(e);
  AsignarPosicionesCubiertas(e);
  for (int32_t p = -1; p <= kUltimaPalabra; ++p) {
    e->LetraElegida[p] = 'X';
    e->LecturaElegida[p] = 255;
  }
  DeshacerExpresionesAdverbialesAntesDeDe(contexto, e);
}

}  // namespace parlino
