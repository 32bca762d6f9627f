/*
 * Builds the English forms of a verb, or of a verb with words after it, for one tense and all six
 * persons. Conjugar cuts the text into verb and rest and asks Partes for the principal parts,
 * which come from the spelling rules and are then overlaid with the irregular table's entry. For
 * each person it picks an auxiliary and a verb part, and joins them in the order a statement,
 * negation or question needs. A form that does not exist is left as an empty text.
 */
#include "formbank32/ConjugacionInglesa.h"

#include "formbank32/Codigos.h"

namespace parlino::formbank {

namespace {

bool EsVocalInglesa(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Lower case only: Conjugar lowers the verb before it is tested, and a capital would make Partes
// refuse it.
bool EsLetra(char c) { return c >= 'a' && c <= 'z'; }

// Syllables as groups of vowels (a final silent e and the u of qu apart).
int GruposDeVocales(std::string_view w) {
  // "open" counts 2, "stop" 1; "bake" counts 2 and loses its final e, leaving 1.
  int n = 0;
  bool enVocal = false;
  for (size_t i = 0; i < w.size(); ++i) {
    char c = w[i];
    // y is a vowel only after a consonant, as in "gym", not at the start or in "play".
    bool vocal = EsVocalInglesa(c) || (c == 'y' && i > 0 && !EsVocalInglesa(w[i - 1]));
    if (c == 'u' && i > 0 && w[i - 1] == 'q') vocal = false;
    if (vocal && !enVocal) ++n;
    enVocal = vocal;
  }
  // The n > 1 test keeps a word such as "the" at one syllable.
  if (w.size() > 2 && w.back() == 'e' && !EsVocalInglesa(w[w.size() - 2]) && n > 1) --n;
  return n;
}

// Replaces whole words only: "one's" inside "someone's" stays, because a letter comes before it.
// `de` must not be empty.
std::string Sustituir(std::string texto, std::string_view de, std::string_view por) {
  size_t i = 0;
  while ((i = texto.find(de, i)) != std::string::npos) {
    bool inicio = i == 0 || texto[i - 1] == ' ';
    size_t fin = i + de.size();
    bool final = fin == texto.size() || !EsLetra(texto[fin]);
    if (inicio && final) {
      texto.replace(i, de.size(), por);
      // Going on after the inserted text means a replacement is never searched again.
      i += por.size();
    } else {
      i = fin;
    }
  }
  return texto;
}

// "one's" and "oneself" in the words of person p.
std::string Personalizar(std::string texto, int p) {
  static const char* posesivo[] = {"", "my", "your", "his", "our", "your", "their"};
  static const char* reflexivo[] = {"", "myself", "yourself", "himself", "ourselves", "yourselves",
                                    "themselves"};
  if (p < 1 || p > 6) return texto;
  texto = Sustituir(std::move(texto), "one's", posesivo[p]);
  // The same word with the curly apostrophe of cp1252.
  texto = Sustituir(std::move(texto), "one\x92s", posesivo[p]);
  return Sustituir(std::move(texto), "oneself", reflexivo[p]);
}

}  // namespace

const char* ConjugadorIngles::Pronombre(int persona) {
  static const char* p[] = {"", "I", "you", "he", "we", "you", "they"};
  return persona >= 1 && persona <= 6 ? p[persona] : "";
}

const IrregularIngles* ConjugadorIngles::Irregular(std::string_view base, int codigo) const {
  if (codigo != 0) {
    const IrregularIngles* v = t_.IrregularPorCodigo(codigo);
    // A code the table does not know falls through to the search by base form.
    if (v) return v;
  }
  const IrregularIngles* v = t_.IrregularPorBase(base);
  // An entry marked homonimoRegular shares its base with a regular verb, so the base alone does
  // not select it; the caller then gets null and the regular forms.
  if (v && (!v->homonimoRegular || codigo == v->codigo)) return v;
  return nullptr;
}

// Whether the last consonant is doubled before an ending: stop, stopped. The tests on the last
// letters come first, so neither the `doblar` flag nor the table can double a word such as "rain"
// or "play".
bool ConjugadorIngles::Dobla(std::string_view w, bool doblar) const {
  if (w.size() < 2) return false;
  char ultima = w.back();
  char antes = w[w.size() - 2];
  if (!EsLetra(ultima) || EsVocalInglesa(ultima) || ultima == 'w' || ultima == 'x' || ultima == 'y') {
    return false;
  }
  if (!EsVocalInglesa(antes)) return false;
  // The u of qu does not count as a second vowel, so "quit" still doubles.
  if (w.size() >= 3 && EsVocalInglesa(w[w.size() - 3]) && !(w[w.size() - 3] == 'u' && w.size() >= 4 &&
                                                            w[w.size() - 4] == 'q')) {
    return false;  // two vowels: rain, cool
  }
  if (doblar || t_.DoblaConsonante(w)) return true;
  // machine-gun: the word after the last hyphen decides.
  size_t guion = w.rfind('-');
  // Without flag or table entry only one-syllable words double: "stop" does, "open" does not.
  return GruposDeVocales(guion == std::string_view::npos ? w : w.substr(guion + 1)) == 1;
}

std::string ConjugadorIngles::TerceraRegular(std::string_view w) const {
  std::string b(w);
  // Must come before the plain -z rule, which would give "quizes"; "buzz" has no vowel before its
  // last z and goes on to "buzzes".
  if (b.ends_with('z') && Dobla(b, false)) return b + "zes";  // quizzes
  if (b.ends_with('s') || b.ends_with('x') || b.ends_with('z') || b.ends_with("ch") || b.ends_with("sh")) {
    return b + "es";
  }
  // carry gives carries, but play, with a vowel before the y, gives plays.
  if (b.size() >= 2 && b.back() == 'y' && !EsVocalInglesa(b[b.size() - 2])) {
    b.pop_back();
    return b + "ies";
  }
  if (b.size() >= 2 && b.back() == 'o' && !EsVocalInglesa(b[b.size() - 2])) return b + "es";
  return b + "s";
}

std::string ConjugadorIngles::PasadoRegular(std::string_view w, bool doblar) const {
  std::string b(w);
  if (b.ends_with('e')) return b + "d";
  if (b.size() >= 2 && b.back() == 'y' && !EsVocalInglesa(b[b.size() - 2])) {
    b.pop_back();
    return b + "ied";
  }
  // The k keeps the c hard, as in panicked; tested before doubling, which would otherwise apply to
  // a short word in -c.
  if (b.size() >= 2 && b.back() == 'c' && EsVocalInglesa(b[b.size() - 2])) return b + "ked";
  if (Dobla(b, doblar)) return b + b.back() + "ed";
  return b + "ed";
}

std::string ConjugadorIngles::GerundioRegular(std::string_view w, bool doblar) const {
  std::string b(w);
  // die gives dying; the rule for a final e below would turn it into "diing".
  if (b.ends_with("ie")) {
    b.resize(b.size() - 2);
    return b + "ying";
  }
  // The e is dropped in making but kept in being (by the length test), seeing, hoeing and dyeing.
  if (b.ends_with('e') && b.size() > 2 && !b.ends_with("ee") && !b.ends_with("oe") && !b.ends_with("ye")) {
    b.pop_back();
    return b + "ing";
  }
  if (b.size() >= 2 && b.back() == 'c' && EsVocalInglesa(b[b.size() - 2])) return b + "king";
  if (Dobla(b, doblar)) return b + b.back() + "ing";
  return b + "ing";
}

// The principal parts of one verb. Only lower-case letters and hyphens, 1 to 50 characters, are
// taken; anything else comes back with valido false. The regular forms are made first, so the
// irregular entry need only replace what differs.
PartesInglesas ConjugadorIngles::Partes(std::string_view base, int codigo, bool doblar) const {
  PartesInglesas p;
  if (base.empty() || base.size() > 50) return p;
  for (char c : base) {
    if (!EsLetra(c) && c != '-') return p;
  }
  p.valido = true;
  p.base = std::string(base);
  p.irregular = Irregular(base, codigo);
  p.tercera = TerceraRegular(base);
  p.pasado = PasadoRegular(base, doblar);
  p.participio = p.pasado;
  p.gerundio = GerundioRegular(base, doblar);
  if (const IrregularIngles* v = p.irregular) {
    // A verb found by its code takes the entry's base, even if the word passed in was another.
    p.base = v->base;
    p.modal = v->modal;
    if (!v->pasados.empty() && v->pasados[0] != "-") p.pasado = v->pasados[0];
    // An empty list or "-" means there is no participle, and Conjugar then leaves the compound
    // tenses empty.
    p.participio = v->participios.empty() || v->participios[0] == "-" ? "" : v->participios[0];
    if (p.modal) {
      p.tercera = p.base;
      p.gerundio.clear();
    }
    // The spelling rules would give "bes" and "haves".
    if (p.base == "be") p.tercera = "is";
    else if (p.base == "have") p.tercera = "has";
    else if (p.base == "do") p.tercera = "does";
    else if (p.base == "go") p.tercera = "goes";
  }
  return p;
}

TablaInglesa ConjugadorIngles::Conjugar(std::string_view texto, int codigo, bool doblar, int tiempo,
                                        const Opciones& o) const {
  TablaInglesa tabla;
  std::string t(texto);
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  size_t blanco = t.find(' ');
  std::string palabra = t.substr(0, blanco);
  // The rest keeps its leading blank, so it can be appended as it is: "give up" splits into "give"
  // and " up".
  std::string resto = blanco == std::string::npos ? "" : t.substr(blanco);
  for (char& c : palabra) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  PartesInglesas v = Partes(palabra, codigo, doblar);
  if (!v.valido) {
    // A text that cannot be conjugated comes back trimmed but otherwise unchanged in every person,
    // whatever the tense.
    for (int p = 1; p <= kPersonas; ++p) tabla.formas[p] = t;
    tabla.gerundio = tabla.participio = t;
    return tabla;
  }
  bool esBe = v.base == "be";
  // Gerund and participle are filled for every tense, without the negation.
  tabla.gerundio = v.gerundio.empty() ? "" : v.gerundio + resto;
  tabla.participio = v.participio.empty() ? "" : v.participio + resto;
  std::string no = o.negativo ? "not " : "";

  if (tiempo == kInfinitivo) {
    // Non-finite forms go into slots 0 and 1, for callers that read either.
    tabla.formas[0] = tabla.formas[1] = no + v.base + resto;
    return tabla;
  }
  if (tiempo == kParticipio) {
    if (!v.participio.empty()) tabla.formas[0] = tabla.formas[1] = no + v.participio + resto;
    return tabla;
  }
  if (tiempo == kGerundio) {
    if (!v.gerundio.empty()) tabla.formas[0] = tabla.formas[1] = no + v.gerundio + resto;
    return tabla;
  }
  if (!EsTiempoFinito(tiempo)) return tabla;

  // Subjunctive simple tenses and the imperative ignore the question flag; the check above has
  // already limited the codes to 17.
  bool pregunta = o.interrogativo && ((tiempo >= 1 && tiempo <= 5) || tiempo >= 10);
  for (int p = 1; p <= kPersonas; ++p) {
    std::string r = Personalizar(resto, p);
    bool tercera = p == 3;
    // Chooses "were", so the singular "you" counts as plural.
    bool plural = p == 2 || p >= 4;
    std::string presenteBe = p == 1 ? "am" : tercera ? "is" : "are";
    std::string pasadoBe = plural ? "were" : "was";
    // aux: the word that goes before the subject in a question; verbo: the rest.
    std::string aux;
    std::string verbo;
    switch (tiempo) {
      case kPresente:
        // be and the modals act as their own auxiliary, so they go before the subject without
        // "do": "is he", "can he".
        if (esBe) aux = presenteBe;
        else if (v.modal) aux = o.negativo && v.base == "can" ? "can" : v.base;
        else if (o.negativo || pregunta) { aux = tercera ? "does" : "do"; verbo = v.base; }
        else verbo = tercera ? v.tercera : v.base;
        break;
      case kImperfecto:
        if (esBe) aux = pasadoBe;
        else if (v.modal) aux = v.pasado;
        else if (o.negativo || pregunta) { aux = "did"; verbo = "use to " + v.base; }
        else verbo = "used to " + v.base;
        break;
      case kPreterito:
        if (esBe) aux = pasadoBe;
        else if (v.modal) aux = v.pasado;
        else if (o.negativo || pregunta) { aux = "did"; verbo = v.base; }
        else verbo = v.pasado;
        break;
      case kFuturo:
        // can has no form after "will", so it becomes "will be able to".
        if (v.modal) { aux = "will"; verbo = v.base == "can" ? "be able to" : v.base; }
        else { aux = "will"; verbo = v.base; }
        break;
      case kCondicional:
        if (v.modal) aux = v.pasado;
        else { aux = "would"; verbo = v.base; }
        break;
      case kPresenteSubjuntivo:
        // The bare base serves every person, without -s: "(that) he sing".
        verbo = v.modal ? v.base : (o.negativo ? "not " : "") + v.base;
        break;
      case kImperfectoSubjuntivoRa:
      case kImperfectoSubjuntivoSe:
        if (esBe) verbo = o.negativo ? "were not" : "were";
        else if (v.modal) verbo = v.pasado + (o.negativo ? " not" : "");
        else verbo = o.negativo ? "did not " + v.base : v.pasado;
        break;
      case kImperativo:
        // There is no first person singular command and no modal one; the slot stays empty.
        if (p == 1 || v.modal) continue;
        if (o.negativo) verbo = (p == 2 || p == 5 ? "do not " : "not ") + v.base;
        else verbo = v.base;
        break;
      default: {
        if (v.modal || v.participio.empty()) continue;
        // Code 10 gives 1 (has sung), code 15 gives 6, the present subjunctive.
        int simple = tiempo - kDesplazamientoCompuesto;
        // A question asks in the indicative: "(that) he have sung", "has he sung?".
        bool presente = simple == kPresente || (simple == kPresenteSubjuntivo && pregunta);
        std::string haber = presente ? (tercera ? "has" : "have")
                            : simple == kPresenteSubjuntivo ? "have"
                                                            : "had";
        if (simple == kFuturo) { aux = "will"; verbo = "have " + v.participio; }
        else if (simple == kCondicional) { aux = "would"; verbo = "have " + v.participio; }
        else { aux = haber; verbo = v.participio; }
        break;
      }
    }
    // Subjunctive and imperative forms carry their negation already.
    bool sinAux = aux.empty();
    std::string forma;
    if (pregunta && !sinAux) {
      // A negative question in the preterite for person 3 of "give up" has aux "did" and verbo
      // "give", and ends as "did he not give up?".
      forma = aux + " " + Pronombre(p) + (o.negativo ? " not" : "") + (verbo.empty() ? "" : " " + verbo);
    } else if (sinAux) {
      forma = verbo;
    } else {
      std::string negado = aux;
      // Only can joins with its negation into one word; the others give "does not", "will not".
      if (o.negativo) negado = aux == "can" ? "cannot" : aux + " not";
      forma = negado + (verbo.empty() ? "" : " " + verbo);
    }
    // The rest follows the verb and comes before the question mark, with "oneself" already fitted
    // to the person.
    tabla.formas[p] = forma + r + (pregunta ? "?" : "");
  }
  return tabla;
}

}  // namespace parlino::formbank
