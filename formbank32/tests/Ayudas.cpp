/*
 * Gives the tests their common ground: conjugation tables loaded once per process, golden tables
 * parsed from text, conversion between UTF-8 and cp1252, and a dictionary held in two vectors, one
 * per language. The dictionary's constructor asks Tablas for classes and irregular codes, so the
 * tables load before the first entry is made. Headwords are stored in cp1252 and numbered from 1.
 * Tables or a test file that cannot be read throw std::runtime_error, so a test stops instead of
 * running on empty data.
 */
#include "Ayudas.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/CaracteresEspanoles.h"
#include "common/Cp1252.h"
#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/FuentesDeTablas.h"

namespace parlino::formbank::pruebas {

const TablasDeConjugacion& Tablas() {
  // Built by the first call and shared from then on. If the load throws, the static stays unset
  // and the next call tries again.
  static const TablasDeConjugacion tablas = [] {
    TablasDeConjugacion t;
    std::string error;
    if (!LeerTablasDeTexto(FuentesDeCarpeta(FORMBANK32_DATOS), t, &error)) throw std::runtime_error(error);
    return t;
  }();
  return tablas;
}

std::string C(std::string_view utf8) { return Utf8ToCp1252(utf8); }
std::string U(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

std::vector<std::string> Partir(std::string_view texto, char separador) {
  std::vector<std::string> r;
  size_t i = 0;
  // The <= gives one more turn when i equals the size, which keeps the empty piece after a
  // trailing separator: "a|" yields "a" and "". Empty text yields one empty piece.
  while (i <= texto.size()) {
    size_t j = texto.find(separador, i);
    if (j == std::string_view::npos) j = texto.size();
    r.emplace_back(texto.substr(i, j - i));
    i = j + 1;
  }
  return r;
}

std::string LeerArchivoDePrueba(const std::string& nombre) {
  std::ifstream f(std::string(FORMBANK32_PRUEBAS) + "/" + nombre, std::ios::binary);
  if (!f) throw std::runtime_error("cannot open " + nombre);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A "verbo" or "verb" line opens a table and the lines after it fill that table, so a header must
// come before the first row.
std::vector<TablaDorada> LeerTablasDoradas(const std::string& nombre) {
  std::vector<TablaDorada> r;
  for (const std::string& linea : Partir(LeerArchivoDePrueba(nombre), '\n')) {
    if (linea.empty() || linea[0] == '#') continue;
    // Only the first space ends the key, because compound forms hold spaces too: "perfecto he
    // ido|has ido" gives the key "perfecto" and the forms "he ido" and "has ido".
    size_t blanco = linea.find(' ');
    std::string clave = linea.substr(0, blanco);
    std::string resto = blanco == std::string::npos ? "" : linea.substr(blanco + 1);
    if (clave == "verbo" || clave == "verb") {
      std::vector<std::string> p = Partir(resto, ' ');
      r.push_back({p[0], std::stoi(p[1]), {}});
      continue;
    }
    std::vector<std::string> formas = Partir(resto, '|');
    for (std::string& f : formas) {
      // A "-" marks a person without a form; the conjugators answer an empty string there, so the
      // two compare equal.
      if (f == "-") f.clear();
    }
    r.back().filas[clave] = formas;
  }
  return r;
}

DiccionarioDePrueba::DiccionarioDePrueba() {
  ConjugadorEspanol c(Tablas());
  // Spanish verbs with the class the database would give them.
  for (const char* v :
       {"cantar", "comer", "vivir", "acostar", "acostarse", "dar", "tener", "ir", "irse", "ser", "estar",
        "haber", "hacer", "decir", "poner", "ponerse", "contar", "pedir", "sentir", "dormir", "jugar",
        "conocer", "conducir", "huir", "oír", "caer", "ceñir", "enviar", "actuar", "averiguar", "venir",
        "poder", "olvidar", "olvidarse", "casar", "ver", "arrepentirse", "reír", "sonreír", "mantener",
        "prever", "leer", "seguir", "buscar", "llegar", "empezar", "vencer", "coger", "construir",
        "saber", "querer", "salir", "traer", "morir", "volver", "abrir", "escribir", "sentar", "sentarse",
        "vestir", "vestirse", "lavar", "lavarse", "mover", "pensar", "romper", "cerrar", "fiar", "guiar",
        "reunir", "prohibir", "andar", "caber", "valer", "oler", "errar", "satisfacer", "predecir",
        "bendecir", "componer", "detener", "deshacer", "distinguir", "delinquir", "elegir", "argüir",
        "tañer", "bullir", "adquirir", "avergonzar", "degollar", "freír", "erguir", "asir", "yacer",
        "soler", "pudrir", "proveer", "imprimir", "describir", "resolver", "errar", "criar", "cambiar",
        "estudiar", "amar", "temer", "partir", "llover", "podrir", "desleír", "denegar", "heder", "agorar",
        "aunar", "ahincar", "europeizar"}) {
    std::string cp = C(v);
    std::string base = cp;
    // The class belongs to the plain infinitive: "acostarse" is classed as "acostar" but entered
    // whole.
    if (base.size() >= 4 && base.ends_with("se")) base.resize(base.size() - 2);
    // The check keeps one entry for a verb listed twice, as "errar" is. Both calls take v in
    // UTF-8, since they convert it themselves.
    if (!Posicion(false, v)) Agregar(false, v, 9, static_cast<std::uint8_t>(c.Clasificar(base)));
  }
  Agregar(false, "casa", 7);
  Agregar(false, "como", 2);
  Agregar(false, "la", 8);
  // English verbs with their codes; two entries of "lie".
  for (const char* v : {"go", "be", "have", "do", "stop", "try", "panic", "walk", "read", "put", "tell",
                        "learn", "house", "play", "watch", "cry", "love", "agree", "tie", "see", "fix",
                        "visit", "prefer", "happen", "give", "take", "can", "will", "hang", "find",
                        "found", "picnic", "die", "dye", "travel", "quit", "lay", "wind", "sing"}) {
    const IrregularIngles* irr = Tablas().IrregularPorBase(v);
    // A base marked homonimoRegular is entered here with code 0, as its regular verb. Its
    // irregular twin needs an entry of its own, as "hang" gets below.
    bool homonimo = irr && irr->homonimoRegular;
    Agregar(true, v, 9, 0, irr && !homonimo ? irr->codigo : 0);
  }
  Agregar(true, "lie", 9, 0, 0);
  Agregar(true, "lie", 9, 0, Tablas().IrregularPorBase("lie")->codigo);
  Agregar(true, "hang", 9, 0, Tablas().IrregularPorBase("hang")->codigo);
  Agregar(true, "give up", 9, 0, Tablas().IrregularPorBase("give")->codigo);
  Agregar(true, "house", 7);
  Agregar(true, "the", 8);
  Agregar(true, "news", 7);
  Agregar(true, "left", 0);
}

std::int32_t DiccionarioDePrueba::Agregar(bool ingles, std::string_view palabra, std::uint8_t parte,
                                          std::uint8_t numero, std::uint16_t rasgoIngles1, std::uint8_t rasgo7) {
  std::vector<TRegistroPalabra>& lista = ingles ? ingles_ : espanol_;
  TRegistroPalabra r;
  std::string cp = C(palabra);
  std::strncpy(r.Palabra, cp.c_str(), kMaxCaracteresPalabra);
  r.ParteDeLaOracion = parte;
  r.Numero = numero;
  r.RasgoIngles1 = rasgoIngles1;
  r.Rasgo7 = rasgo7;
  // Position is index plus 1, so the first entry gets 1 and 0 stays free to mean "none" in
  // Posicion. Each language counts separately.
  r.Posicion = static_cast<std::int32_t>(lista.size()) + 1;
  lista.push_back(r);
  return r.Posicion;
}

// Compares exactly, accents and case included, unlike Buscar. Of two equal verbs such as "lie" it
// answers the one added first.
std::int32_t DiccionarioDePrueba::Posicion(bool ingles, std::string_view palabra, std::uint8_t parte) const {
  std::string cp = C(palabra);
  for (const TRegistroPalabra& r : ingles ? ingles_ : espanol_) {
    if (cp == r.Palabra && r.ParteDeLaOracion == parte) return r.Posicion;
  }
  return 0;
}

std::vector<TRegistroPalabra> DiccionarioDePrueba::Buscar(bool ingles, std::string_view palabra) {
  // Only this method counts as a lookup; Leer and Posicion leave the counter alone.
  ++busquedas;
  std::vector<TRegistroPalabra> r;
  // The dictionary's own comparison: accents and case do not count.
  for (const TRegistroPalabra& e : ingles ? ingles_ : espanol_) {
    if (SameDictionaryText(palabra, e.Palabra)) r.push_back(e);
  }
  return r;
}

bool DiccionarioDePrueba::Leer(bool ingles, std::int32_t posicion, TRegistroPalabra& registro) {
  const std::vector<TRegistroPalabra>& lista = ingles ? ingles_ : espanol_;
  // A position outside 1..size leaves registro untouched.
  if (posicion < 1 || posicion > static_cast<std::int32_t>(lista.size())) return false;
  registro = lista[posicion - 1];
  return true;
}

}  // namespace parlino::formbank::pruebas
