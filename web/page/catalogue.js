// The page's words in the page's language. Every text the page shows itself
// is written in German where it is used and marked with a call of
// qsTranslate with two plain string literals, the context and the text,
// so that tools/update-catalogue.sh finds it for i18n/zelkor_en.ts.
export function qsTranslate(context, source) {
  return source;
}
