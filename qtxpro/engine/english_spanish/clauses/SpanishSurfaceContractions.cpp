#include "qtxpro/engine/english_spanish/clauses/SpanishSurfaceContractions.h"

#include <array>
#include <string>
#include <string_view>

#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/SenseAccess.h"

namespace parlino {

namespace {

// Words are runs of characters other than the blank, compared whole and
// ignoring the case of a to z only.
bool Es(std::string_view palabra, std::string_view literal) {
  if (palabra.size() != literal.size()) return false;
  return IgualesSinMayusculas(std::string(palabra).c_str(), std::string(literal).c_str());
}

std::size_t InicioDeUltimaPalabra(const std::string& t) {
  const std::size_t blanco = t.rfind(' ');
  return blanco == std::string::npos ? 0 : blanco + 1;
}

std::string_view UltimaPalabra(const std::string& t) {
  return std::string_view(t).substr(InicioDeUltimaPalabra(t));
}

// The first word starting at `desde`.
std::string_view PrimeraPalabra(const std::string& t, std::size_t desde = 0) {
  if (desde >= t.size()) return {};
  const std::size_t fin = t.find(' ', desde);
  return std::string_view(t).substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
}

// Removes the first word of `t` (which starts at its first character) and one
// blank after it.
void QuitarPrimeraPalabra(std::string& t, std::size_t largo) {
  t.erase(0, largo < t.size() && t[largo] == ' ' ? largo + 1 : largo);
}

void QuitarBlancosFinales(std::string& t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
}

char Mayuscula(const std::string_view& w, std::size_t k) {
  return k < w.size() ? MayusculaEspanol(w[k]) : '\0';
}

// "y" before an i sound becomes "e", "o" before an o sound "u".
void CambiarConjuncion(std::string& izquierdo, const std::string& derecho) {
  const std::size_t inicio = derecho.find_first_not_of(' ');
  const std::string_view r = PrimeraPalabra(derecho, inicio == std::string::npos ? derecho.size() : inicio);
  const std::string_view l = UltimaPalabra(izquierdo);
  const std::size_t k = InicioDeUltimaPalabra(izquierdo);
  const char c0 = Mayuscula(r, 0);
  const char c1 = Mayuscula(r, 1);
  if (Es(l, "y") && (c0 == 'I' || (c0 == 'H' && c1 == 'I' && Mayuscula(r, 2) != 'E'))) {
    izquierdo.resize(k);
    izquierdo += 'e';
  } else if (Es(l, "o") && (c0 == 'O' || (c0 == 'H' && c1 == 'O'))) {
    izquierdo.resize(k);
    izquierdo += 'u';
  }
}

// The same function word at the end of the left text and at the start of the
// right text is written once.
bool QuitarPalabraRepetida(std::string_view ultima, std::string& derecho) {
  static constexpr std::array<std::string_view, 16> kRepetibles = {
      "a", "de", "en", "para", "por", "con", "la", "el",
      "las", "los", "me", "te", "se", "nos", "os", "que"};
  bool repetible = false;
  for (std::string_view w : kRepetibles) repetible = repetible || Es(ultima, w);
  if (!repetible) return false;
  const std::size_t inicio = derecho.find_first_not_of(' ');
  if (inicio == std::string::npos) return false;
  const std::string_view r = PrimeraPalabra(derecho, inicio);
  if (!Es(r, ultima)) return false;
  std::size_t resto = inicio + r.size();
  while (resto < derecho.size() && derecho[resto] == ' ') ++resto;
  derecho.erase(0, resto);
  return true;
}

// "a el" and "de el" inside the left text: only the first place the text
// occurs is looked at, and only where it starts a word.
void ContraerDentro(std::string& izquierdo, const char* preposicion) {
  const std::string conBlanco = std::string(preposicion) + " el ";
  const std::string sinBlanco = std::string(preposicion) + " el";
  std::size_t lugar = izquierdo.find(conBlanco);
  if (lugar == std::string::npos) {
    if (izquierdo.size() < sinBlanco.size() ||
        izquierdo.compare(izquierdo.size() - sinBlanco.size(), std::string::npos, sinBlanco) != 0) {
      return;
    }
    lugar = izquierdo.find(sinBlanco);
    if (lugar != izquierdo.size() - sinBlanco.size()) return;
  }
  if (lugar != 0 && izquierdo[lugar - 1] != ' ') return;
  // "a el" -> "al": drop the blank and the "e".
  izquierdo.erase(lugar + std::string(preposicion).size(), 2);
}

bool CorregirCostura(bool formal, std::string& izquierdo, std::string& derecho) {
  const std::string_view l = UltimaPalabra(izquierdo);
  const std::string_view r = PrimeraPalabra(derecho);
  if (Es(l, "a") || Es(l, "de")) {
    if (!Es(r, "el")) return false;
    izquierdo += 'l';
    QuitarPrimeraPalabra(derecho, 2);
    return true;
  }
  if (Es(l, "con")) {
    if (Es(r, "conmigo") || Es(r, "contigo") || Es(r, "consigo")) {
      if (formal && Es(r, "contigo")) {
        derecho.replace(0, r.size(), "usted");
      } else {
        izquierdo.erase(izquierdo.size() - 3);
      }
      return true;
    }
    if (!formal && (Es(r, "ti") || Es(r, "usted"))) {
      const std::size_t largo = r.size();
      izquierdo += "tigo";
      QuitarPrimeraPalabra(derecho, largo);
      return true;
    }
    if (r == "m\xed") {
      izquierdo += "migo";
      QuitarPrimeraPalabra(derecho, r.size());
      return true;
    }
    return false;
  }
  if (formal) {
    if (!Es(derecho, "contigo")) return false;
    derecho = "con usted";
    return true;
  }
  if (derecho.size() >= 9 && Es(std::string_view(derecho).substr(0, 9), "con usted") &&
      (derecho.size() == 9 || derecho[9] == ' ')) {
    derecho.replace(0, 9, "contigo");
    return true;
  }
  return false;
}

}  // namespace

bool CorregirContraccionesEspanolas(uint8_t formal, TTira& izquierdo, TTira& derecho,
                                    uint8_t traduciendo) {
  std::string l = TextoDe(izquierdo);
  std::string r = TextoDe(derecho);
  if (l.empty() || r.empty()) return false;

  bool cambio = false;
  if (traduciendo == 0) {
    std::string sinBlancos = l;
    QuitarBlancosFinales(sinBlancos);
    if (Es(UltimaPalabra(sinBlancos), "to") && Es(PrimeraPalabra(r), "to")) {
      QuitarPrimeraPalabra(r, 2);
      cambio = true;
    }
  } else {
    QuitarBlancosFinales(l);
    const std::string ultima(UltimaPalabra(l));
    CambiarConjuncion(l, r);
    cambio = QuitarPalabraRepetida(ultima, r);
    ContraerDentro(l, "a");
    ContraerDentro(l, "de");
    cambio = CorregirCostura(formal != 0, l, r) || cambio;
  }
  if (l != TextoDe(izquierdo)) izquierdo.AssignString(l);
  if (r != TextoDe(derecho)) derecho.AssignString(r);
  return cambio;
}

}  // namespace parlino
