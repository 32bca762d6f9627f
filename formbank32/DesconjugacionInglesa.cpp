#include <set>
#include <unordered_map>

#include "formbank32/Codigos.h"
#include "formbank32/Desconjugacion.h"

namespace parlino::formbank {

namespace {

bool SoloLetrasInglesas(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t) {
    if (!((c >= 'a' && c <= 'z') || c == '-' || c == '\'')) return false;
  }
  return true;
}

std::string Minuscula(std::string_view t) {
  std::string r(t);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return r;
}

std::string Recortar(std::string_view t) {
  size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return "";
  size_t b = t.find_last_not_of(' ');
  return std::string(t.substr(a, b - a + 1));
}

// Bases an inflected word may come from by the regular rules.
void BasesRegulares(const std::string& w, std::set<std::string>& bases) {
  auto quitar = [&](std::string_view fin, std::string_view pon) {
    if (w.size() > fin.size() && w.ends_with(fin)) {
      bases.insert(w.substr(0, w.size() - fin.size()) + std::string(pon));
    }
  };
  auto deshacerDoble = [&](std::string_view fin) {
    size_t n = w.size();
    if (n > fin.size() + 2 && w.ends_with(fin) && w[n - fin.size() - 1] == w[n - fin.size() - 2]) {
      bases.insert(w.substr(0, n - fin.size() - 1));
    }
  };
  quitar("ies", "y");
  quitar("es", "");
  quitar("s", "");
  quitar("ied", "y");
  quitar("ed", "");
  quitar("ed", "e");
  quitar("cked", "c");
  deshacerDoble("ed");
  quitar("ying", "ie");
  quitar("ing", "");
  quitar("ing", "e");
  quitar("cking", "c");
  deshacerDoble("ing");
}

bool VocalInglesa(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The British form of a regular ending after an unstressed vowel + "l": the
// "l" is doubled where American spelling keeps one (traveled: travelled,
// canceling: cancelling); empty when the form is not of that kind.
std::string FormaBritanica(const std::string& base, const std::string& forma) {
  const size_t n = base.size();
  if (n < 3 || base[n - 1] != 'l' || !VocalInglesa(base[n - 2]) || VocalInglesa(base[n - 3])) {
    return "";
  }
  if (forma.size() <= n || !forma.starts_with(base) || (forma[n] != 'e' && forma[n] != 'i')) {
    return "";
  }
  return base + "l" + forma.substr(n);
}

}  // namespace

AnalizadorIngles::AnalizadorIngles(const ConjugadorIngles& conjugador) : c_(conjugador) {
  // Not in a table: the forms of be, have and do that no rule makes.
  const FormaConocida especiales[] = {
      {"be", kPresente, 1, false},  {"be", kPresente, 0, false}, {"be", kPresente, 3, false},
      {"be", kPreterito, 0, false}, {"be", kPreterito, 0, false}, {"be", kGerundio, 0, false},
      {"have", kPresente, 3, false}, {"do", kPresente, 3, false}};
  const char* formas[] = {"am", "are", "is", "was", "were", "being", "has", "does"};
  for (size_t i = 0; i < std::size(formas); ++i) irregularesPorForma_[formas[i]].push_back(especiales[i]);
  // The past forms and participles of the table, to be confirmed against
  // the code of the entry found (lay is lie's only when its code says so).
  for (const IrregularIngles& v : conjugador.Tablas().Irregulares()) {
    for (const std::string& f : v.pasados) {
      if (f != "-" && f != "was" && f != "were") {
        irregularesPorForma_[f].push_back({v.base, kPreterito, 0, true});
      }
    }
    for (const std::string& f : v.participios) {
      if (f != "-") irregularesPorForma_[f].push_back({v.base, kParticipio, 0, true});
    }
  }
}

const std::vector<AnalizadorIngles::FormaConocida>* AnalizadorIngles::FormasIrregulares(std::string_view forma) const {
  auto it = irregularesPorForma_.find(std::string(forma));
  return it == irregularesPorForma_.end() ? nullptr : &it->second;
}

void AnalizadorIngles::Analizar(std::string_view texto, const std::vector<FormaIrregularDeContexto>& extras,
                                DiccionarioDeVerbos& d, std::vector<TRegistroPalabra>& salida, size_t maximo) {
  irregulares_ = 0;
  std::string frase = Minuscula(Recortar(texto));
  if (frase.empty() || frase.size() > 50) return;
  size_t blanco = frase.find(' ');
  std::string w = frase.substr(0, blanco);
  std::string resto = blanco == std::string::npos ? "" : frase.substr(blanco);
  if (!SoloLetrasInglesas(w)) return;

  auto agregar = [&](TRegistroPalabra r, int tiempo, int persona) {
    if (salida.size() >= maximo) return;
    // The copy carries the code of the irregular verb it was read as, so
    // that a past like "went" is never taken for a participle.
    std::string cabeza = Minuscula(r.Palabra);
    cabeza = cabeza.substr(0, cabeza.find(' '));
    if (const IrregularIngles* v = c_.Irregular(cabeza, r.RasgoIngles1)) r.RasgoIngles1 = v->codigo;
    std::fill(r.Flexion, r.Flexion + 8, 0);
    r.Flexion[kFlexionTiempo] = static_cast<std::uint8_t>(tiempo);
    r.Flexion[kFlexionPersona] = static_cast<std::uint8_t>(persona);
    for (const TRegistroPalabra& s : salida) {
      if (s.Posicion == r.Posicion && s.Flexion[0] == r.Flexion[0] && s.Flexion[1] == r.Flexion[1]) return;
    }
    salida.push_back(r);
  };
  std::unordered_map<std::string, std::vector<TRegistroPalabra>> buscadas;
  auto verbos = [&](const std::string& base) -> const std::vector<TRegistroPalabra>& {
    auto it = buscadas.find(base);
    if (it != buscadas.end()) return it->second;
    std::vector<TRegistroPalabra>& r = buscadas[base];
    for (TRegistroPalabra& e : d.Buscar(true, base + resto)) {
      e.Palabra[sizeof(e.Palabra) - 1] = '\0';
      if (e.ParteDeLaOracion == kParteVerbo && Minuscula(e.Palabra) == base + resto) r.push_back(e);
    }
    return r;
  };

  // Forms of the irregular verbs, of be, have and do, and of the context.
  // The readers take the first record as the usual reading, so a form that
  // is the past or participle of another verb comes before the word read as
  // a base form of its own: "saw" is see's past before it is to saw, "found"
  // find's before it is to found. An irregular verb's own forms (put, read)
  // and the modals (could, would: the modal rules read their own entries)
  // keep their base reading first.
  std::set<std::string> probadas{w};
  auto porIrregular = [&](const std::string& base, int tiempo, int persona, bool soloIrregular) {
    for (const TRegistroPalabra& e : verbos(base)) {
      const IrregularIngles* v = c_.Irregular(base, e.RasgoIngles1);
      if (soloIrregular && (!v || v->base != base)) continue;
      ++irregulares_;
      agregar(e, tiempo, persona);
    }
  };
  // The context's forms that are the word, in their order: the list is
  // long, and both passes below read the same few.
  std::vector<const FormaIrregularDeContexto*> deLaPalabra;
  for (const FormaIrregularDeContexto& x : extras) {
    const auto es = [&](const std::string& forma) { return forma.size() == w.size() && forma == w; };
    if (es(x.primera) || (!x.segunda.empty() && es(x.segunda))) deLaPalabra.push_back(&x);
  }
  auto porContexto = [&](bool deOtroVerbo) {
    for (const FormaIrregularDeContexto* forma : deLaPalabra) {
      const FormaIrregularDeContexto& x = *forma;
      bool esPrimera = x.primera == w;
      bool esSegunda = !x.segunda.empty() && x.segunda == w;
      TRegistroPalabra base;
      if (!d.Leer(true, x.posicionBase, base) || base.ParteDeLaOracion != kParteVerbo) continue;
      base.Palabra[sizeof(base.Palabra) - 1] = '\0';
      std::string cabeza = Minuscula(base.Palabra);
      if ((cabeza.substr(0, cabeza.find(' ')) != w) != deOtroVerbo) continue;
      ++irregulares_;
      // A form alone in its record is a past ("came", "redrew" beside "redrawn, redrew"); a
      // form that is also the participle has a record of its own with a second form. Read as
      // both, every irregular past became a participle too: "The man, my friend, came" gave
      // "venido".
      if (esSegunda || x.segunda.empty()) agregar(base, kPreterito, 0);
      if (esPrimera && !x.segunda.empty()) agregar(base, kParticipio, 0);
    }
  };
  const auto* conocidas = FormasIrregulares(w);
  for (bool deOtroVerbo : {true, false}) {
    if (conocidas) {
      for (const FormaConocida& f : *conocidas) {
        const IrregularIngles* v = c_.Tablas().IrregularPorBase(f.base);
        const bool otro = f.base != w && !(v && v->modal);
        if (otro == deOtroVerbo) porIrregular(f.base, f.tiempo, f.persona, f.deTabla);
      }
    }
    porContexto(deOtroVerbo);
    // The word itself as a base form.
    if (deOtroVerbo) {
      for (const TRegistroPalabra& e : verbos(w)) agregar(e, kInfinitivo, 0);
    }
  }

  // Regular rules, confirmed by conjugating each entry found.
  std::set<std::string> bases;
  BasesRegulares(w, bases);
  for (const std::string& base : bases) {
    if (!probadas.insert(base).second) continue;
    for (const TRegistroPalabra& e : verbos(base)) {
      PartesInglesas p = c_.Partes(base, e.RasgoIngles1, e.RasgoIngles3 != 0);
      if (!p.valido) continue;
      const auto es = [&](const std::string& f) { return f == w || FormaBritanica(base, f) == w; };
      if (p.tercera == w) agregar(e, kPresente, 3);
      if (es(p.gerundio)) agregar(e, kGerundio, 0);
      bool pasado = es(p.pasado);
      bool participio = es(p.participio);
      if (p.irregular) {
        // An irregular verb's regular variants (learned) are listed in its row.
        for (const std::string& f : p.irregular->pasados) pasado = pasado || f == w;
        for (const std::string& f : p.irregular->participios) participio = participio || f == w;
        if (pasado) agregar(e, kPreterito, 0);
        if (participio) agregar(e, kParticipio, 0);
      } else if (pasado) {
        agregar(e, kPreterito, 0);  // a regular past is also the participle
      }
    }
  }
}

}  // namespace parlino::formbank
